/*
 * Forwards a behaviour's enabling, routines and destruction to the current world, and turns
 * compiler type names into readable ones.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Routine.h"
#include "engine/core/World.h"

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates its result with malloc; on failure this frees null, which is harmless.
  std::free(demangled);
  return name;
}

Behaviour::~Behaviour() {
  if (World* world = World::TryCurrent()) world->Unregister(this);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake only the flag is stored, with no live update.
  if (awoken_) World::Current().UpdateLive(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) { World::Current().routines().Stop(routine); }

void Behaviour::StopAllRoutines() { World::Current().routines().StopAll(this); }
