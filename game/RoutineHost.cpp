/*
 * Chooses the host at the moment a routine starts, so a later Set or Leave does not move routines
 * already running.
 */
#include "game/RoutineHost.h"

void RoutineHost::Set(Behaviour* host) { host_ = host; }

void RoutineHost::Leave(Behaviour* host) {
  if (host_.get() == host) host_ = nullptr;
}

RoutineHandle RoutineHost::Start(Routine routine, Behaviour* fallback) {
  Behaviour* host = host_ ? host_.get() : fallback;
  if (!host) return {};
  return host->StartRoutine(std::move(routine));
}
