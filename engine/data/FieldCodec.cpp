/*
 * Turns authored JSON into field values in two passes and writes values back as JSON. While fields
 * are read, a LoadContext tracks the JSON pointer through nested Scopes and keeps the first error.
 * A reference cannot resolve until the objects exist, so reading one only queues a fixup with
 * Defer; RunDeferred then works through the queue, and ResolveRef uses ResolvePath to find the
 * object and, where wanted, its component. refRoots and pathsNameTheRoot must be set before that
 * pass. WriteRef goes the other way, from a pointer to a path below the root.
 */
#include "engine/data/FieldCodec.h"

#include <fmt/format.h>

#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/data/ComponentRegistry.h"

bool LoadContext::Fail(const std::string& message) {
  // The text is built at once, while the pointer still names the failing value; Scopes shorten it
  // as the readers return.
  if (!error_) error_ = fmt::format("{}: {}: {}", file_, pointer_.empty() ? "/" : pointer_, message);
  return false;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = DemangledName(type);
  // Searching back from the first "<" ignores namespaces inside template arguments:
  // "a::Box<b::Item>" gives "Box<b::Item>".
  size_t end = name.find('<');
  size_t colons = name.rfind("::", end);
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

namespace {
// JSON pointer escaping: "~" -> "~0", "/" -> "~1".
std::string EscapePointer(std::string_view key) {
  std::string out;
  for (char ch : key) {
    if (ch == '~')
      out += "~0";
    else if (ch == '/')
      out += "~1";
    else
      out += ch;
  }
  return out;
}
}  // namespace

// The length is taken before anything is appended, so the destructor can cut the pointer back to
// it; scopes must end in the reverse order of their making.
LoadContext::Scope::Scope(LoadContext& c, std::string_view key) : c_(c), length_(c.pointer_.size()) {
  c_.pointer_ += '/';
  c_.pointer_ += EscapePointer(key);
}

LoadContext::Scope::Scope(LoadContext& c, size_t index) : c_(c), length_(c.pointer_.size()) {
  c_.pointer_ += '/';
  c_.pointer_ += std::to_string(index);
}

// A fixup may hold the address of the field it fills, as the one for Ref does, so that field must
// stay where it is until RunDeferred.
void LoadContext::Defer(std::function<bool(LoadContext&)> fixup) {
  // The pointer at the time of reading is where a failing fixup points.
  std::string at = pointer_;
  deferred_.push_back([at, f = std::move(fixup)](LoadContext& c) {
    std::string saved = std::exchange(c.pointer_, at);
    bool ok = f(c);
    c.pointer_ = std::move(saved);
    return ok;
  });
}

namespace {
// The first child of each name, per object (null: the roots), made when a path first passes
// it. It lives for one pass of the deferred fixups: references resolve only once the whole tree
// is built, so the index never goes stale, and a path costs its segments rather than a search
// of the siblings at each.
struct ChildIndex {
  const LoadContext* context = nullptr;
  std::unordered_map<const GameObject*, std::unordered_map<std::string_view, GameObject*>> children;

  GameObject* Child(const GameObject* parent, std::string_view name) {
    auto [it, made] = children.try_emplace(parent);
    // All children are indexed on the first visit. try_emplace keeps the first of several with one
    // name, and the keys are views of the objects' names, so nothing may be renamed or destroyed
    // while the index lives.
    if (made) {
      auto& index = it->second;
      if (parent)
        for (const auto& child : parent->children()) index.try_emplace(child->name, child.get());
      else
        for (GameObject* root : context->refRoots) index.try_emplace(root->name, root);
    }
    auto found = it->second.find(name);
    return found == it->second.end() ? nullptr : found->second;
  }

  // As Transform::Find reads a path, each step looked up by name.
  GameObject* Walk(GameObject* from, std::string_view path) {
    GameObject* current = from;
    // A missing step must end the walk: Child takes a null parent to mean the roots and would go
    // on searching there.
    while (!path.empty() && current) {
      const size_t slash = path.find('/');
      current = Child(current, path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == from ? nullptr : current;
  }
};

thread_local ChildIndex* g_childIndex = nullptr;  // the index of the pass running on this thread
}  // namespace

bool LoadContext::RunDeferred() {
  ChildIndex index{this, {}};
  // The outer index is put back afterwards, so a pass started inside another leaves that one's
  // index in use.
  ChildIndex* outer = std::exchange(g_childIndex, &index);
  for (size_t i = 0; i < deferred_.size() && !failed(); ++i) deferred_[i](*this);
  g_childIndex = outer;
  // Emptied after a failure too, so no fixup runs twice or keeps a stale field address.
  deferred_.clear();
  return !failed();
}

GameObject* LoadContext::ResolvePath(const std::string& path) const {
  if (refRoots.empty()) return nullptr;
  ChildIndex once{this, {}};  // outside a pass of the fixups, an index for this path alone
  // The running pass may belong to another context with other roots, so its index is shared only
  // when the context matches.
  ChildIndex& index = g_childIndex && g_childIndex->context == this ? *g_childIndex : once;
  if (!pathsNameTheRoot) {
    GameObject* root = refRoots.front();
    if (path.empty() || path == ".") return root;
    return index.Walk(root, path);
  }
  // Several roots (a scene): the first segment names the root.
  const size_t slash = path.find('/');
  // For "Door/Handle" the root is "Door" and Walk gets "Handle". "Door" alone is the root itself,
  // while "Door/" leaves Walk an empty path and gives null.
  GameObject* root = index.Child(nullptr, std::string_view(path).substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  return index.Walk(root, std::string_view(path).substr(slash + 1));
}

namespace detail {
// Fills consecutive floats from `out`, so callers passing &v.x rely on the members lying in order.
// Elements absent from a shorter array keep the caller's value, and those before a failing element
// are already written.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& c) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    return c.Fail(minCount == maxCount ? fmt::format("expected an array of {} numbers", minCount)
                                       : fmt::format("expected an array of {} to {} numbers", minCount, maxCount));
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return c.Fail("expected an array of numbers");
    if (!NumberAs(j[i], out[i])) {
      LoadContext::Scope at(c, i);
      return c.Fail("number out of range");
    }
  }
  return true;
}

// Expects "ref" to be a string, which the Ref codec checks before it defers. Without "component",
// an object reference is done once the path resolves; otherwise a component is searched for.
Object* ResolveRef(const Json& j, LoadContext& c, bool wantObject, const std::function<bool(Component*)>& accepts) {
  const std::string path = j["ref"].get<std::string>();
  GameObject* object = c.ResolvePath(path);
  if (!object) {
    c.Fail(fmt::format("unresolved reference '{}'", path));
    return nullptr;
  }
  const RegisteredType* named = nullptr;
  if (j.contains("component")) {
    if (!j["component"].is_string()) {
      c.Fail("\"component\" must be a type name");
      return nullptr;
    }
    named = ComponentRegistry::Instance().Find(j["component"].get<std::string>());
    if (!named) {
      c.Fail(fmt::format("unknown component type '{}'", j["component"].get<std::string>()));
      return nullptr;
    }
  } else if (wantObject) {
    return object;
  }
  // The first match in component order wins. It must pass both the named type, which a derived
  // class also satisfies, and the type the field can hold.
  for (const auto& comp : object->components()) {
    if ((!named || named->is(comp.get())) && accepts(comp.get())) return comp.get();
  }
  c.Fail(fmt::format("'{}' has no {} component", path, named ? named->name : std::string("matching")));
  return nullptr;
}

namespace {
std::string PathFrom(const GameObject* root, const GameObject* o) {
  std::string path;
  // Climbs from the object and prepends each name, stopping short of the root: "B", then "A/B".
  // The root itself gives an empty path, which ResolvePath reads as the root when there is one.
  for (const GameObject* p = o; p && p != root; p = p->parent()) path = p->name + (path.empty() ? "" : "/") + path;
  return path;
}
bool Inside(const GameObject* root, const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p == root) return true;
  return false;
}
}  // namespace

Json WriteRef(const Object* target, const WriteContext& w) {
  if (!target) return nullptr;
  const GameObject* object = dynamic_cast<const GameObject*>(target);
  const Component* component = dynamic_cast<const Component*>(target);
  if (component) object = component->gameObject();
  if (!object) return nullptr;
  Json out;
  // With no root set, every target is written as outside, by its bare name.
  out["ref"] = w.root && Inside(w.root, object) ? PathFrom(w.root, object) : "(outside) " + object->name;
  if (component) {
    const RegisteredType* r = ComponentRegistry::Instance().Find(component->type());
    out["component"] = r ? r->name : component->type().name;
  }
  return out;
}
}  // namespace detail

bool FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& c) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    auto hex = [](char ch) -> int {
      if (ch >= '0' && ch <= '9') return ch - '0';
      if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
      return -1;
    };
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] == '#') {
        uint8_t bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        // Each step reads two digits after the "#": in "#ff8000" i = 0, 2, 4 gives 255, 128, 0,
        // and alpha stays 255. `v` is set only once all digits are valid.
        for (size_t i = 0; i + 1 < s.size() && ok; i += 2) {
          int hi = hex(s[i + 1]), lo = i + 2 < s.size() ? hex(s[i + 2]) : -1;
          ok = hi >= 0 && lo >= 0;
          if (ok) bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        if (ok) {
          v = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
          return true;
        }
      }
    }
    return c.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // Alpha starts at 1, so three numbers make an opaque colour.
  float f[4] = {0, 0, 0, 1};
  if (!detail::ReadFloats(j, f, 3, 4, c)) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

Json FieldCodec<Color>::Write(const Color& v, const WriteContext&) {
  Color32 c(v);
  // Each channel is padded to two digits, 5 as "05", which keeps the text at the nine characters
  // Read accepts.
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}
