#pragma once
// Component types by the names templates use. Each engine and game folder registers its types
// in one explicit list function (no self-registering statics); the app and the tests call them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

struct RegisteredType {
  std::string name;
  const ComponentType* type = nullptr;  // null for abstract classes, registered for lookups only
  // The field table and the C++ class name are made when first asked for: the game registers
  // some four hundred classes at start and reads the fields of only those its scenes use.
  const FieldTable& (*tableOf)() = nullptr;
  const std::type_info* cppType = nullptr;
  const FieldTable* fields() const { return tableOf ? &tableOf() : nullptr; }
  /// The C++ class, namespaces included (the component reference reads its header).
  std::string className() const { return cppType ? DemangledName(*cppType) : std::string(); }
  bool (*is)(const Component*) = nullptr;       // the component is of this class or derived
  void* (*self)(Component*) = nullptr;          // the pointer the field table expects
  const void* (*constSelf)(const Component*) = nullptr;
  bool isTransform = false;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  /// Registers T under `name`; again with the same type is a no-op.
  template <class T>
  void Add(std::string_view name) {
    RegisteredType r;
    r.name = std::string(name);
    r.cppType = &typeid(T);
    if constexpr (!std::is_abstract_v<T>) {
      auto& type = const_cast<ComponentType&>(ComponentType::Of<T>());
      type.name = r.name;
      r.type = &type;
    }
    r.tableOf = &TableOf<T>;
    r.is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    r.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    r.constSelf = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
    r.isTransform = std::is_base_of_v<Transform, T>;
    Insert(std::move(r));
  }

  const RegisteredType* Find(std::string_view name) const;
  /// The registration of exactly this type, if any.
  const RegisteredType* Find(const ComponentType& type) const;
  /// Every registered type, by name.
  const std::map<std::string, RegisteredType, std::less<>>& All() const { return byName_; }

 private:
  void Insert(RegisteredType r);
  std::map<std::string, RegisteredType, std::less<>> byName_;
  std::map<const ComponentType*, const RegisteredType*> byType_;
};

/// The engine's own types that templates name (Transform).
void RegisterDataComponents(ComponentRegistry& registry);
