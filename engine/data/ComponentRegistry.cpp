/*
 * Keeps one table of component types, found by name or by ComponentType address. Insert fills both
 * indexes, and the type index points into the entries of the name index.
 */
#include "engine/data/ComponentRegistry.h"

#include <cassert>

#include "engine/core/Transform.h"

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Insert(RegisteredType r) {
  auto it = byName_.find(r.name);
  // A repeated registration keeps the first entry; the assert catches a different type under the
  // same name.
  if (it != byName_.end()) {
    assert(it->second.type == r.type && "two component types registered under one name");
    return;
  }
  auto& stored = byName_.emplace(r.name, std::move(r)).first->second;
  // Entries without a type can be found by name only.
  if (stored.type) byType_[stored.type] = &stored;
}

const RegisteredType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const RegisteredType* ComponentRegistry::Find(const ComponentType& type) const {
  auto it = byType_.find(&type);
  return it == byType_.end() ? nullptr : it->second;
}

void RegisterDataComponents(ComponentRegistry& registry) { registry.Add<Transform>("Transform"); }
