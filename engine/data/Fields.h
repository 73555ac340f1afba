#pragma once
// Field tables: each component, settings asset or record class names its authored fields once,
//
//   static void Describe(Fields<Tap> f) {
//     BaseTrigger::Describe(f);               // chain to the base class first
//     f("useUnTap", &Tap::useUnTap);
//     f.method("SetComplete", &Tap::SetComplete);  // callable from event bindings
//   }
//
// and that one table drives loading, cloning, the debug dump and the component reference
// (docs/components.md, written by quirk-docs). Field names are the names the game uses. A class
// without a Describe of its own inherits its base's table.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/data/FieldCodec.h"

/// The fixed argument of an event binding call.
using CallArg = std::variant<std::monostate, bool, int, float, std::string>;

class FieldTable;

struct FieldEntry {
  std::string name;
  std::string type;                          // FieldCodec<V>::TypeName()
  const FieldTable& (*record)() = nullptr;   // the record's table, for records and lists of them
  std::function<bool(void* self, const Json& value, LoadContext& c)> read;
  std::function<Json(const void* self, const WriteContext& w)> write;
  std::function<void(const void* from, void* to, const CloneContext& c)> copy;
};

struct MethodEntry {
  std::string name;
  size_t argKind;  // index into CallArg: 0 none, 1 bool, 2 int, 3 float, 4 string
  std::function<void(void* self, const CallArg& arg)> call;
};

/// The fields and callable methods of one class (its bases' included), in declaration order.
/// `self` pointers are pointers to that class.
class FieldTable {
 public:
  std::vector<FieldEntry> fields;
  std::vector<MethodEntry> methods;
  /// Records only: the fields of a default-made record, as written (the component reference).
  Json (*recordDefaults)() = nullptr;

  const FieldEntry* FindField(std::string_view name) const {
    for (const auto& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  const MethodEntry* FindMethod(std::string_view name) const {
    for (const auto& m : methods)
      if (m.name == name) return &m;
    return nullptr;
  }

  /// Reads every member of a JSON object; unknown names are errors.
  bool ReadObject(void* self, const Json& object, LoadContext& c, std::string_view typeName) const;
  Json WriteObject(const void* self, const WriteContext& w) const;
  void CopyAll(const void* from, void* to, const CloneContext& c) const {
    for (const auto& f : fields) f.copy(from, to, c);
  }
};

template <class T>
const FieldTable& TableOf();

/// The record table behind a value kind: a record, or a list of records.
template <class V>
struct FieldRecord {
  static constexpr const FieldTable& (*table)() = nullptr;
};
template <class V>
struct FieldRecord<std::vector<V>> : FieldRecord<V> {};

/// The name of a value kind and its record table, on a new field entry.
template <class V>
FieldEntry NewFieldEntry(const char* name) {
  FieldEntry e;
  e.name = name;
  e.type = FieldCodec<V>::TypeName();
  e.record = FieldRecord<V>::table;
  return e;
}

/// A field's value as the reference prints it: compact JSON, decimals as short as they read back.
std::string FormatFieldValue(const Json& value);

template <class T>
class Fields {
 public:
  using Cast = std::function<void*(void*)>;  // described-class pointer -> T pointer
  Fields(FieldTable& table, Cast toT) : table_(&table), toT_(std::move(toT)) {}

  /// A view for the base class B, so that B::Describe(f) adds B's fields to this table.
  template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
  operator Fields<B>() const {
    Cast to = toT_;
    return Fields<B>(*table_, [to](void* p) -> void* { return static_cast<B*>(static_cast<T*>(to(p))); });
  }

  template <class V>
  const Fields& operator()(const char* name, V T::*member) const {
    Cast to = toT_;
    auto self = [to](const void* p) { return static_cast<T*>(to(const_cast<void*>(p))); };
    FieldEntry e = NewFieldEntry<V>(name);
    e.read = [self, member](void* p, const Json& j, LoadContext& c) {
      return FieldCodec<V>::Read(j, self(p)->*member, c);
    };
    e.write = [self, member](const void* p, const WriteContext& w) { return FieldCodec<V>::Write(self(p)->*member, w); };
    e.copy = [self, member](const void* from, void* to, const CloneContext& c) {
      FieldCodec<V>::Copy(self(from)->*member, self(to)->*member, c);
    };
    table_->fields.push_back(std::move(e));
    return *this;
  }

  /// A field read and written through accessors, for values whose setting must do more than
  /// store them (a rect transform lays itself out again). Cloning gets from the original and
  /// sets on the clone.
  template <class V>
  const Fields& operator()(const char* name, V (T::*get)() const, void (T::*set)(V)) const {
    Cast to = toT_;
    auto self = [to](const void* p) { return static_cast<T*>(to(const_cast<void*>(p))); };
    FieldEntry e = NewFieldEntry<V>(name);
    e.read = [self, get, set](void* p, const Json& j, LoadContext& c) {
      V value = (self(p)->*get)();
      if (!FieldCodec<V>::Read(j, value, c)) return false;
      (self(p)->*set)(value);
      return true;
    };
    e.write = [self, get](const void* p, const WriteContext& w) { return FieldCodec<V>::Write((self(p)->*get)(), w); };
    e.copy = [self, get, set](const void* from, void* to, const CloneContext& c) {
      V value = (self(to)->*get)();
      FieldCodec<V>::Copy((self(from)->*get)(), value, c);
      (self(to)->*set)(value);
    };
    table_->fields.push_back(std::move(e));
    return *this;
  }

  /// A method that event bindings may call: no argument, or one bool, int, float or string.
  const Fields& method(const char* name, void (T::*fn)()) const {
    Cast to = toT_;
    table_->methods.push_back({name, 0, [to, fn](void* p, const CallArg&) { (static_cast<T*>(to(p))->*fn)(); }});
    return *this;
  }
  template <class A>
  const Fields& method(const char* name, void (T::*fn)(A)) const {
    using Arg = std::decay_t<A>;
    static_assert(std::is_same_v<Arg, bool> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, std::string>,
                  "bindings pass a bool, int, float or string");
    Cast to = toT_;
    table_->methods.push_back({name, CallArg(Arg{}).index(), [to, fn](void* p, const CallArg& arg) {
                                 (static_cast<T*>(to(p))->*fn)(std::get<Arg>(arg));
                               }});
    return *this;
  }

 private:
  FieldTable* table_;
  Cast toT_;
};

template <class T>
concept Described = requires(Fields<T> f) { T::Describe(f); };

/// The field table of T, built on first use.
template <class T>
const FieldTable& TableOf() {
  static const FieldTable table = [] {
    FieldTable t;
    if constexpr (Described<T>) T::Describe(Fields<T>(t, [](void* p) { return p; }));
    if constexpr (Described<T> && !std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
      t.recordDefaults = [] {
        T v{};
        return TableOf<T>().WriteObject(&v, WriteContext{});
      };
    return t;
  }();
  return table;
}

/// Records: plain structs with a Describe of their own, authored as JSON objects.
template <class R>
struct FieldCodec<R, std::enable_if_t<Described<R> && !std::is_base_of_v<Object, R>>> {
  static std::string TypeName() { return ShortTypeName(typeid(R)); }
  static bool Read(const Json& j, R& v, LoadContext& c) { return TableOf<R>().ReadObject(&v, j, c, "record"); }
  static Json Write(const R& v, const WriteContext& w) { return TableOf<R>().WriteObject(&v, w); }
  static void Copy(const R& from, R& to, const CloneContext& c) {
    if constexpr (std::is_copy_assignable_v<R>) to = from;
    TableOf<R>().CopyAll(&from, &to, c);
  }
};

template <class R>
  requires(Described<R> && !std::is_base_of_v<Object, R>)
struct FieldRecord<R> {
  static constexpr const FieldTable& (*table)() = &TableOf<R>;
};
