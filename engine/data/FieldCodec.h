#pragma once
// How each kind of authored value is read from JSON, written back, copied when an object is
// cloned, and named in the component reference (docs/components.md). FieldCodec<V> is
// specialised here for the built-in kinds; other engine folders specialise it next to their own
// types (sprites, clips, curves...).
//
// Errors: a Read that fails calls ctx.Fail(message) and returns false; the context keeps the
// first error as "<file>: <JSON pointer>: <message>".

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

using Json = nlohmann::json;

class LoadContext;

/// Old object -> clone, for every object and component of the subtree being cloned.
struct CloneContext {
  std::unordered_map<const Object*, Object*> map;
  Object* Remap(Object* o) const {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  }
};

class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  bool Fail(const std::string& message);
  bool failed() const { return error_.has_value(); }
  const std::string& error() const { return *error_; }
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }

  /// Extends the JSON pointer for the duration of a scope.
  class Scope {
   public:
    Scope(LoadContext& c, std::string_view key);
    Scope(LoadContext& c, size_t index);
    ~Scope() { c_.pointer_.resize(length_); }
    Scope(const Scope&) = delete;

   private:
    LoadContext& c_;
    size_t length_;
  };

  /// Runs after the whole document is built (references by path); returns false on failure.
  void Defer(std::function<bool(LoadContext&)> fixup);
  bool RunDeferred();

  /// The roots against which "ref" paths are resolved: one template root, or a scene's roots.
  std::vector<GameObject*> refRoots;
  bool pathsNameTheRoot = false;  // a scene: the first segment of a path names one of its roots
  GameObject* ResolvePath(const std::string& path) const;

 private:
  std::string file_;
  std::string pointer_;
  std::optional<std::string> error_;
  std::vector<std::function<bool(LoadContext&)>> deferred_;
};

/// Writes references as paths relative to `root` (debug dumps).
struct WriteContext {
  const GameObject* root = nullptr;
};

template <class V, class Enable = void>
struct FieldCodec;  // Read(const Json&, V&, LoadContext&) -> bool; Write(const V&, const WriteContext&) -> Json;
                    // Copy(const V& from, V& to, const CloneContext&); TypeName() -> the kind in the
                    // level authors' words ("bool", "list of colour")

/// A class name without its namespaces, as templates name types.
std::string ShortTypeName(const std::type_info& type);

/// Value kinds that clone by plain assignment.
template <class V>
struct PlainCopy {
  static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static std::string TypeName() { return "bool"; }
  static bool Read(const Json& j, bool& v, LoadContext& c) {
    if (!j.is_boolean()) return c.Fail("expected true or false");
    v = j.get<bool>();
    return true;
  }
  static Json Write(const bool& v, const WriteContext&) { return v; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> : PlainCopy<I> {
  static std::string TypeName() { return "int"; }
  static bool Read(const Json& j, I& v, LoadContext& c) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return c.Fail("integer out of range");
        v = static_cast<I>(u);
        return true;
      }
      auto s = j.get<int64_t>();
      if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
        return c.Fail("integer out of range");
      v = static_cast<I>(s);
      return true;
    }
    return c.Fail("expected an integer");
  }
  static Json Write(const I& v, const WriteContext&) { return v; }
};

namespace detail {
/// A JSON number as F; false when it is none or lies outside F's range (1e300 for a float).
template <class F>
bool NumberAs(const Json& j, F& v) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (d < -static_cast<double>(std::numeric_limits<F>::max()) || d > static_cast<double>(std::numeric_limits<F>::max()))
    return false;
  v = static_cast<F>(d);
  return true;
}
}  // namespace detail

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> : PlainCopy<F> {
  static std::string TypeName() { return "float"; }
  static bool Read(const Json& j, F& v, LoadContext& c) {
    if (!j.is_number()) return c.Fail("expected a number");
    if (!detail::NumberAs(j, v)) return c.Fail("number out of range");
    return true;
  }
  static Json Write(const F& v, const WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static std::string TypeName() { return "text"; }
  static bool Read(const Json& j, std::string& v, LoadContext& c) {
    if (!j.is_string()) return c.Fail("expected a string");
    v = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v, const WriteContext&) { return v; }
};

/// A string that may be none (JSON null), as distinct from empty.
template <>
struct FieldCodec<std::optional<std::string>> : PlainCopy<std::optional<std::string>> {
  static std::string TypeName() { return "text or null"; }
  static bool Read(const Json& j, std::optional<std::string>& v, LoadContext& c) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_string()) return c.Fail("expected a string or null");
    v = j.get<std::string>();
    return true;
  }
  static Json Write(const std::optional<std::string>& v, const WriteContext&) { return v ? Json(*v) : Json(nullptr); }
};

// Enums are authored by name. An enum type E takes part by declaring, next to it,
//   constexpr auto EnumNames(E) { return std::array{std::pair{E::A, "A"}, ...}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

template <class E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> : PlainCopy<E> {
  static std::string TypeName() {
    std::string names;
    for (const auto& [value, text] : EnumNames(E{})) names += (names.empty() ? "" : " / ") + std::string(text);
    return names;
  }
  static bool Read(const Json& j, E& v, LoadContext& c) {
    if (j.is_string()) {
      const std::string name = j.get<std::string>();
      for (const auto& [value, text] : EnumNames(E{})) {
        if (name == text) {
          v = value;
          return true;
        }
      }
    }
    std::string names;
    for (const auto& [value, text] : EnumNames(E{})) names += (names.empty() ? "" : ", ") + std::string(text);
    return c.Fail("expected one of " + names);
  }
  static Json Write(const E& v, const WriteContext&) {
    for (const auto& [value, text] : EnumNames(E{}))
      if (value == v) return text;
    return static_cast<int64_t>(v);
  }
};

namespace detail {
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& c);
}

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
  static std::string TypeName() { return "vector2"; }
  static bool Read(const Json& j, Vector2& v, LoadContext& c) { return detail::ReadFloats(j, &v.x, 2, 2, c); }
  static Json Write(const Vector2& v, const WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
  static std::string TypeName() { return "vector3"; }
  static bool Read(const Json& j, Vector3& v, LoadContext& c) {
    v.z = 0;
    return detail::ReadFloats(j, &v.x, 2, 3, c);
  }
  static Json Write(const Vector3& v, const WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vector4> : PlainCopy<Vector4> {
  static std::string TypeName() { return "vector4"; }
  static bool Read(const Json& j, Vector4& v, LoadContext& c) { return detail::ReadFloats(j, &v.x, 4, 4, c); }
  static Json Write(const Vector4& v, const WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
/// Authored as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
  static std::string TypeName() { return "rotation"; }
  static bool Read(const Json& j, Quaternion& v, LoadContext& c) {
    Vector3 e;
    if (!FieldCodec<Vector3>::Read(j, e, c)) return false;
    v = Quaternion::Euler(e);
    return true;
  }
  static Json Write(const Quaternion& v, const WriteContext& w) { return FieldCodec<Vector3>::Write(v.eulerAngles(), w); }
};
/// "#rrggbb" or "#rrggbbaa", or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static std::string TypeName() { return "colour"; }
  static bool Read(const Json& j, Color& v, LoadContext& c);
  static Json Write(const Color& v, const WriteContext&);
};
/// [x, y, width, height].
template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
  static std::string TypeName() { return "rect"; }
  static bool Read(const Json& j, Rect& v, LoadContext& c) { return detail::ReadFloats(j, &v.x, 4, 4, c); }
  static Json Write(const Rect& v, const WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static std::string TypeName() { return "list of " + FieldCodec<V>::TypeName(); }
  static bool Read(const Json& j, std::vector<V>& v, LoadContext& c) {
    if (!j.is_array()) return c.Fail("expected an array");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope scope(c, i);
      if (!FieldCodec<V>::Read(j[i], v[i], c)) return false;
    }
    return true;
  }
  static Json Write(const std::vector<V>& v, const WriteContext& w) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(FieldCodec<V>::Write(e, w));
    return out;
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneContext& c) {
    if constexpr (std::is_copy_assignable_v<V>) to = from;  // then fix what needs remapping
    else to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], c);
  }
};

/// std::vector<bool> packs its elements, so it is read and written element by element.
template <>
struct FieldCodec<std::vector<bool>> : PlainCopy<std::vector<bool>> {
  static std::string TypeName() { return "list of bool"; }
  static bool Read(const Json& j, std::vector<bool>& v, LoadContext& c) {
    if (!j.is_array()) return c.Fail("expected an array");
    v.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope scope(c, i);
      bool b = false;
      if (!FieldCodec<bool>::Read(j[i], b, c)) return false;
      v[i] = b;
    }
    return true;
  }
  static Json Write(const std::vector<bool>& v, const WriteContext&) {
    Json out = Json::array();
    for (bool b : v) out.push_back(b);
    return out;
  }
};

// ---- references ----

namespace detail {
/// Finds the component of the object at `path` that `accepts` takes (a component type name may
/// narrow it, base classes included); null target with an error on failure.
Object* ResolveRef(const Json& j, LoadContext& c, bool wantObject, const std::function<bool(Component*)>& accepts);
Json WriteRef(const Object* target, const WriteContext& w);
}  // namespace detail

/// {"ref": "Child/Grandchild", "component": "Tap"} by path from the template root, or null.
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string TypeName() { return "ref to " + ShortTypeName(typeid(T)); }
  static bool Read(const Json& j, Ref<T>& v, LoadContext& c) {
    v = nullptr;
    if (j.is_null()) return true;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
      return c.Fail(R"(expected {"ref": "path"} or null)");
    Ref<T>* slot = &v;
    Json copy = j;
    c.Defer([slot, copy](LoadContext& ctx) {
      Object* target = detail::ResolveRef(copy, ctx, std::is_same_v<T, GameObject> || std::is_same_v<T, Object>,
                                          [](Component* comp) { return dynamic_cast<T*>(comp) != nullptr; });
      if (!target) return false;
      *slot = dynamic_cast<T*>(target);
      return true;
    });
    return true;
  }
  static Json Write(const Ref<T>& v, const WriteContext& w) { return detail::WriteRef(v.get(), w); }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& c) {
    T* target = from.get();
    to = target ? dynamic_cast<T*>(c.Remap(target)) : nullptr;
  }
};
