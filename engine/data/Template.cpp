/*
 * Builds trees of inactive objects from template JSON, clones them or moves them into the world,
 * and dumps objects back to JSON. Loading turns text into JSON, possibly on a worker thread, then
 * builds objects on the calling thread in a store kept per world. Failure is carried in the
 * LoadContext: a failed step ends the build, and the partial roots go with the Template that owns
 * them. Cloning makes all objects before it copies a field, because a reference can be remapped
 * only once its target is in the CloneContext map. Moving reuses the stored objects and needs no
 * map.
 */
#include "engine/data/Template.h"

#include <future>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/JsonText.h"

namespace {
// The inert objects of loaded templates, one store per world.
class TemplateStore : public EngineSystem {
 public:
  std::unique_ptr<Scene> scene = Scene::TemplateStore("Templates");
};

// The scene that holds the stored roots, made on first use. Null without a current world, which
// BuildTemplate turns into a load error.
Scene* Store() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  if (auto* store = world->GetSystem<TemplateStore>()) return store->scene.get();
  return world->AddSystem(std::make_unique<TemplateStore>())->scene.get();
}

// Fails at the first key outside `allowed`, so that a misspelt "postion" is reported instead of
// quietly leaving the default in place.
bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& c,
               std::string_view what) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (!known) {
      LoadContext::Scope at(c, key);
      return c.Fail(fmt::format("unknown key '{}' of {}", key, what));
    }
  }
  return true;
}

// An optional member of `object`, read into `value` (left as it is when absent).
template <class V>
bool ReadMember(const Json& object, const char* key, V& value, LoadContext& c) {
  if (!object.contains(key)) return true;
  LoadContext::Scope k(c, key);
  return FieldCodec<V>::Read(object[key], value, c);
}

// The local rotation and scale, and with `withPosition` the local position.
bool ReadPlacement(const Json& j, Transform* t, bool withPosition, LoadContext& c) {
  // Starting from the current values lets absent members keep them. Nothing is set until all
  // members have been read, so a failure leaves the transform as it was.
  Vector3 position = t->localPosition(), scale = t->localScale();
  Quaternion rotation = t->localRotation();
  if ((withPosition && !ReadMember(j, "position", position, c)) || !ReadMember(j, "rotation", rotation, c) ||
      !ReadMember(j, "scale", scale, c))
    return false;
  t->SetLocalPosition(position);
  t->SetLocalRotation(rotation);
  t->SetLocalScale(scale);
  return true;
}

bool ReadTransform(const Json& j, Transform* t, LoadContext& c) {
  LoadContext::Scope at(c, "transform");
  if (!j.is_object()) return c.Fail("expected an object");
  if (!CheckKeys(j, {"position", "rotation", "scale"}, c, "a transform")) return false;
  return ReadPlacement(j, t, true, c);
}

// "rect": the rect transform's own fields, plus rotation and scale of the plain transform.
bool ReadRect(const Json& j, Transform* t, const RegisteredType& rectType, LoadContext& c) {
  LoadContext::Scope at(c, "rect");
  if (!j.is_object()) return c.Fail("expected an object");
  // The position is not read here: a "position" key stays in the copy below, and the rect's field
  // table decides about it.
  if (!ReadPlacement(j, t, false, c)) return false;
  // Rotation and scale have been read already, so they are taken out of a copy before the field
  // table, which fails on names it does not know, sees the rest.
  Json own = j;
  own.erase("rotation");
  own.erase("scale");
  return rectType.fields()->ReadObject(rectType.self(t), own, c, rectType.name);
}

// What an object says of itself: checked keys, name, active flag, layer and transform kind.
struct NodeHeader {
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  const RegisteredType* rectType = nullptr;  // set for "rect": the object gets a rect transform
};

// Runs before the object exists, because the kind of transform must be known when the object is
// created. A failure here leaves nothing to discard.
bool ReadNodeHeader(const Json& node, NodeHeader& header, LoadContext& c) {
  if (!node.is_object()) return c.Fail("expected an object");
  if (!CheckKeys(node, {"name", "active", "layer", "transform", "rect", "components", "children"}, c, "an object"))
    return false;
  if (!ReadMember(node, "name", header.name, c) || !ReadMember(node, "active", header.active, c) ||
      !ReadMember(node, "layer", header.layer, c))
    return false;
  if (node.contains("transform") && node.contains("rect"))
    return c.Fail("an object has \"transform\" or \"rect\", not both");
  if (node.contains("rect")) {
    header.rectType = ComponentRegistry::Instance().Find("RectTransform");
    if (!header.rectType || !header.rectType->type) {
      LoadContext::Scope at(c, "rect");
      return c.Fail("rect transforms are not available");
    }
  }
  return true;
}

// The object under `parent`, or a stored root (kept inactive; clones take the authored flag).
GameObject* CreateNodeObject(const NodeHeader& header, Transform* parent, Scene& store, bool* rootActive) {
  const ComponentType& transformType = header.rectType ? *header.rectType->type : ComponentType::Of<Transform>();
  // create() returns a plain Component, and the cast on the next line relies on the chosen type
  // being a kind of Transform.
  std::unique_ptr<Component> made = transformType.create();
  std::unique_ptr<Transform> transform(static_cast<Transform*>(made.release()));
  GameObject* object;
  if (parent) {
    object = GameObject::CreateWithTransform(header.name, std::move(transform), transformType, parent);
    // A child can take its authored flag at once: its root is inactive, so nothing under it wakes
    // yet.
    object->SetActive(header.active);
  } else {
    // Only this branch writes `rootActive`, which is why BuildNodeChildren may pass null for it
    // along with a parent.
    object = GameObject::CreateIn(store, header.name, std::move(transform), transformType);
    object->SetActive(false);
    *rootActive = header.active;
  }
  object->layer = header.layer;
  return object;
}

bool ReadNodePlacement(const Json& node, GameObject* object, const NodeHeader& header, LoadContext& c) {
  if (node.contains("transform")) return ReadTransform(node["transform"], object->transform(), c);
  // rectType is set only when the node has "rect", so the key is sure to exist; looking up a
  // missing key in const JSON is undefined.
  if (header.rectType) return ReadRect(node["rect"], object->transform(), *header.rectType, c);
  return true;
}

// One entry of "components": its type, enabled flag and fields.
bool AddNodeComponent(const Json& entry, GameObject* object, LoadContext& c) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
    return c.Fail(R"(a component needs a "type")");
  if (!CheckKeys(entry, {"type", "enabled", "fields"}, c, "a component")) return false;
  const std::string typeName = entry["type"].get<std::string>();
  const RegisteredType* type = ComponentRegistry::Instance().Find(typeName);
  // Transform kinds are refused because the object received its transform when it was created,
  // from "transform" or "rect".
  if (!type || !type->type || type->isTransform) {
    LoadContext::Scope k(c, "type");
    return c.Fail(type ? fmt::format("'{}' cannot be added as a component", typeName)
                       : fmt::format("unknown component type '{}'", typeName));
  }
  Component* component = object->AddComponent(*type->type);
  bool enabled = true;
  if (!ReadMember(entry, "enabled", enabled, c)) return false;
  // The flag applies to a Behaviour only. For other components the value must still be readable,
  // but it changes nothing.
  if (auto* b = dynamic_cast<Behaviour*>(component); b && !enabled) b->SetEnabled(false);
  if (!entry.contains("fields")) return true;
  LoadContext::Scope k(c, "fields");
  return type->fields()->ReadObject(type->self(component), entry["fields"], c, typeName);
}

bool AddNodeComponents(const Json& node, GameObject* object, LoadContext& c) {
  if (!node.contains("components")) return true;
  LoadContext::Scope at(c, "components");
  const Json& list = node["components"];
  if (!list.is_array()) return c.Fail("expected an array");
  for (size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope item(c, i);
    if (!AddNodeComponent(list[i], object, c)) return false;
  }
  return true;
}

GameObject* BuildNode(const Json& node, Transform* parent, Scene& store, LoadContext& c, bool* rootActive);

// Recursion depth is bounded by the JSON nesting limit that the text passed before parsing.
void BuildNodeChildren(const Json& node, GameObject* object, Scene& store, LoadContext& c) {
  if (!node.contains("children")) return;
  LoadContext::Scope at(c, "children");
  const Json& list = node["children"];
  if (!list.is_array()) {
    c.Fail("expected an array");
    return;
  }
  // BuildNode reports failure through `c`, not through its result, so the loop has to ask the
  // context before each child.
  for (size_t i = 0; i < list.size() && !c.failed(); ++i) {
    LoadContext::Scope item(c, i);
    // The result can be ignored: a child is attached to its parent as it is created, so a partial
    // one goes with the root.
    BuildNode(list[i], object->transform(), store, c, nullptr);
  }
}

// An object and its subtree. After a failure the object made so far is returned all the same,
// so that the caller discards it with the rest of the partial tree.
GameObject* BuildNode(const Json& node, Transform* parent, Scene& store, LoadContext& c, bool* rootActive) {
  NodeHeader header;
  if (!ReadNodeHeader(node, header, c)) return nullptr;
  GameObject* object = CreateNodeObject(header, parent, store, rootActive);
  if (ReadNodePlacement(node, object, header, c) && AddNodeComponents(node, object, c))
    BuildNodeChildren(node, object, store, c);
  return object;
}
}  // namespace

Template::~Template() {
  // Once a scene has been moved into the world this list is empty, so the destructor leaves the
  // moved objects alone.
  for (auto& root : roots_)
    if (GameObject* r = root.get()) r->scene()->Discard(r);
}

std::shared_ptr<Template> BuildTemplate(const std::string& fileName, const Json& doc, std::string& error) {
  LoadContext c(fileName);
  Scene* store = Store();
  if (!store) {
    error = fileName + ": templates need a running world";
    return nullptr;
  }
  auto result = std::make_shared<Template>();
  result->path_ = fileName;
  auto fail = [&]() -> std::shared_ptr<Template> {
    error = c.failed() ? c.error() : fileName + ": cannot be loaded";
    return nullptr;  // the partial roots go with `result`
  };
  if (!doc.is_object()) {
    c.Fail("expected an object");
    return fail();
  }
  if (!CheckKeys(doc, {"format", "root", "roots"}, c, "a template")) return fail();
  // The comparison is between JSON values, so the string "1" is refused just like a missing key or
  // another number.
  if (!doc.contains("format") || doc["format"] != 1) {
    LoadContext::Scope at(c, "format");
    c.Fail("expected \"format\": 1");
    return fail();
  }
  const bool many = doc.contains("roots");
  c.pathsNameTheRoot = many;
  // Both sides are equal when both keys are present (true, true) or neither is (false, false), so
  // exactly one of the two gets past this line.
  if (many == doc.contains("root")) {
    c.Fail(R"(a template has "root" or "roots")");
    return fail();
  }

  auto build = [&](const Json& node) {
    bool active = true;
    GameObject* root = BuildNode(node, nullptr, *store, c, &active);
    if (root) {
      // A root is recorded even if its subtree failed, so that it is discarded with `result`. The
      // two lists grow together: entry i of active_ is the authored flag of root i, whose object
      // itself stays inactive.
      result->roots_.emplace_back(root);
      result->active_.push_back(active);
      c.refRoots.push_back(root);
    }
  };
  if (many) {
    LoadContext::Scope at(c, "roots");
    if (!doc["roots"].is_array()) {
      c.Fail("expected an array");
      return fail();
    }
    for (size_t i = 0; i < doc["roots"].size() && !c.failed(); ++i) {
      LoadContext::Scope item(c, i);
      build(doc["roots"][i]);
    }
  } else {
    LoadContext::Scope at(c, "root");
    build(doc["root"]);
  }
  // Deferred work waits until all roots are in refRoots, so it can rely on the whole document
  // having been built.
  if (c.failed() || !c.RunDeferred()) return fail();
  return result;
}

std::shared_ptr<Template> ParseTemplate(const std::string& fileName, std::string_view text, std::string& error) {
  Json doc;
  if (!ParseJsonText(fileName, text, doc, error)) return nullptr;
  return BuildTemplate(fileName, doc, error);
}

namespace {
// A template file read and parsed to JSON, nothing more: the part of loading that touches no
// object, asset or log, and so may run on another thread.
struct ParsedFile {
  Json doc;
  std::string error;  // set when the file could not be read or parsed
};

// Errors travel in the result instead of being logged here. Anything thrown on the worker, such as
// a failed allocation, is kept by the future and thrown again by get() in Load.
ParsedFile ReadAndParse(const ResourceFile& file) {
  ParsedFile parsed;
  std::string text;
  if (Resources::ReadText(file, text, parsed.error)) ParseJsonText(file.fileName, text, parsed.doc, parsed.error);
  return parsed;
}

// A single slot: fullPath says which file the future belongs to, and a valid future means that its
// result has not been collected.
struct Prefetch {
  std::filesystem::path fullPath;
  std::future<ParsedFile> parsed;
};
// Waits for its worker when replaced or at exit.
Prefetch& PendingPrefetch() {
  static Prefetch pending;
  return pending;
}
}  // namespace

// Only a head start: a missing file is passed over silently, and errors in the file come out when
// the template is really loaded. Objects are not built here, so IsLoaded stays false until then.
void PrefetchTemplate(std::string_view path) {
  if (Resources::IsLoaded<Template>(path)) return;
  auto file = Resources::Locate(path, ResourceLoader<Template>::extensions);
  if (!file) return;
  Prefetch& pending = PendingPrefetch();
  // The same file is already being read or waits to be collected; starting again would throw that
  // work away.
  if (pending.parsed.valid() && pending.fullPath == file->fullPath) return;
  pending.fullPath = file->fullPath;
  // The lambda takes its own copy of the file, since the local one may be gone before the worker
  // is done. The new read is started first; the assignment then drops the old future and blocks
  // until an earlier worker has finished.
  pending.parsed = std::async(std::launch::async, [file = *file] { return ReadAndParse(file); });
}

std::shared_ptr<Template> ResourceLoader<Template>::Load(const ResourceFile& file, std::string& error) {
  Prefetch& pending = PendingPrefetch();
  ParsedFile parsed;
  if (pending.parsed.valid() && pending.fullPath == file.fullPath) {
    // Waits if the worker is still reading. get() also leaves the future invalid, so the result is
    // used once and the next load of this file reads it from disk again.
    parsed = pending.parsed.get();
    pending.fullPath.clear();
  } else {
    parsed = ReadAndParse(file);
  }
  if (!parsed.error.empty()) {
    error = std::move(parsed.error);
    return nullptr;
  }
  return BuildTemplate(file.fileName, parsed.doc, error);
}

// ---- cloning ----

namespace detail {
namespace {
GameObject* CreateLike(GameObject* original, Transform* parent) {
  const ComponentType& type = original->transform()->type();
  // A transform type without a create function is replaced by a plain Transform, and the type
  // passed on below must then be Transform as well, to match the object made.
  std::unique_ptr<Component> made = type.create ? type.create() : std::make_unique<Transform>();
  std::unique_ptr<Transform> transform(static_cast<Transform*>(made.release()));
  return GameObject::CreateWithTransform(original->name, std::move(transform), type.create ? type : ComponentType::Of<Transform>(), parent);
}

// Makes the rest of one clone and records each original with its counterpart in the map. Pairs
// come out parent first: a root with children A and B, where A has a child C, gives root, A, C, B.
void Build(GameObject* original, GameObject* clone, CloneContext& map, std::vector<std::pair<GameObject*, GameObject*>>& pairs) {
  map.map[original] = clone;
  map.map[original->transform()] = clone->transform();
  clone->layer = original->layer;
  pairs.emplace_back(original, clone);
  const auto& components = original->components();
  // Component 0 is the transform, which CreateLike has made and the lines above have mapped, so
  // copying starts at 1.
  for (size_t i = 1; i < components.size(); ++i) {
    Component* from = components[i].get();
    Component* to = clone->AddComponent(from->type());
    // A component that could not be added gets no map entry; CopyTree relies on that to pass over
    // it.
    if (!to) continue;
    map.map[from] = to;
    if (auto* b = dynamic_cast<Behaviour*>(from)) static_cast<Behaviour*>(to)->SetEnabled(b->enabled());
  }
  for (const auto& child : original->children()) {
    GameObject* copy = CreateLike(child.get(), clone->transform());
    copy->SetActive(child->activeSelf());  // the clone's root is still inactive: nothing wakes yet
    Build(child.get(), copy, map, pairs);
  }
}

// Only registered fields are copied. A component whose type is unregistered or has no field table
// keeps its default values in the clone.
void CopyFields(const Component* from, Component* to, const CloneContext& map) {
  const RegisteredType* r = ComponentRegistry::Instance().Find(from->type());
  if (r && r->fields()) r->fields()->CopyAll(r->constSelf(from), r->self(to), map);
}
}  // namespace

// Cloning goes in three passes so that references between any of the cloned objects follow the
// clones: make every object (inactive, with default components), then copy every field through
// the tables, then activate, so that Awake and OnEnable see a finished tree.
struct PendingClone {
  GameObject* clone;
  // The flag the root gets in the last pass; until then the clone is inactive.
  bool active;
  std::vector<std::pair<GameObject*, GameObject*>> pairs;
};

PendingClone MakeTree(GameObject* original, Transform* parent, bool active, bool rename, CloneContext& map) {
  PendingClone p{CreateLike(original, parent), active, {}};
  // Must come before Build: under an active parent, components added to an active clone could wake
  // before their fields are copied.
  p.clone->SetActive(false);
  Build(original, p.clone, map, p.pairs);
  if (rename) p.clone->name = original->name + "(Clone)";
  return p;
}

// Needs a complete map: for several trees, MakeTree must have run for all of them first, or a
// reference into a later tree would not be remapped.
void CopyTree(const PendingClone& p, const CloneContext& map) {
  for (auto& [from, to] : p.pairs) {
    Transform* ft = from->transform();
    Transform* tt = to->transform();
    // Local values are copied, so under a new parent the clone keeps its offset from the parent,
    // not its place in the world.
    tt->SetLocalPosition(ft->localPosition());
    tt->SetLocalRotation(ft->localRotation());
    tt->SetLocalScale(ft->localScale());
    // Carries over what a transform kind has in its field table beyond the three values above,
    // such as the fields of a rect transform.
    CopyFields(ft, tt, map);
    const auto& fc = from->components();
    for (size_t i = 1; i < fc.size(); ++i) {
      Object* target = map.Remap(fc[i].get());
      // Remap hands back the original when there is no counterpart, and copying a component onto
      // itself is skipped.
      if (target != fc[i].get()) CopyFields(fc[i].get(), static_cast<Component*>(target), map);
    }
  }
}

GameObject* CloneTree(GameObject* original, Transform* parent, bool active, bool rename, CloneContext& map) {
  PendingClone p = MakeTree(original, parent, active, rename, map);
  CopyTree(p, map);
  p.clone->SetActive(active);
  return p.clone;
}
}  // namespace detail

// Clones the first root only; further roots of the template are ignored. Returns null when there
// is no root.
GameObject* Instantiate(const Template& original, Transform* parent) {
  GameObject* root = original.rootCount() ? original.root(0) : nullptr;
  if (!root) return nullptr;
  CloneContext map;
  // The authored flag comes from the template, because the stored root itself is always kept
  // inactive.
  return detail::CloneTree(root, parent, original.rootActive(0), true, map);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  CloneContext map;
  // Here the original's own flag is right, unlike for a stored root: a copy of a deactivated
  // object starts deactivated.
  return detail::CloneTree(original, parent, original->activeSelf(), true, map);
}

std::vector<GameObject*> InstantiateScene(const Template& scene) {
  // One map for all roots, so that references between roots follow the clones.
  CloneContext map;
  std::vector<detail::PendingClone> pending;
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (GameObject* root = scene.root(i)) pending.push_back(detail::MakeTree(root, nullptr, scene.rootActive(i), false, map));
  // With all trees made, a field in root 0 that refers to an object in root 1 finds its clone in
  // the map.
  for (const auto& p : pending) detail::CopyTree(p, map);
  std::vector<GameObject*> out;
  for (const auto& p : pending) {
    // Activation has a loop of its own, so code that wakes in the first root meets the later roots
    // with their fields already copied.
    p.clone->SetActive(p.active);
    out.push_back(p.clone);
  }
  return out;
}

std::vector<GameObject*> InstantiateScene(Template&& scene) {
  // The references between the stored objects already point where the clone's would be remapped
  // to. As in a clone, every root is in the scene before any wakes, and they wake in order.
  std::vector<std::pair<GameObject*, bool>> moved;
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (GameObject* root = scene.root(i)) moved.emplace_back(root, scene.rootActive(i));
  // The template gives up its roots before the world adopts them; its destructor would otherwise
  // discard objects that are now in use. The flags were saved in `moved` beforehand, as active_ is
  // emptied too.
  scene.roots_.clear();
  scene.active_.clear();
  World& world = World::Current();
  for (auto [root, active] : moved) world.AdoptFromTemplateStore(root);
  std::vector<GameObject*> out;
  for (auto [root, active] : moved) {
    root->SetActive(active);
    out.push_back(root);
  }
  return out;
}

// ---- dump ----

namespace {
// Writes an object and its subtree recursively. The transform appears under "transform" for each
// object, and once more as the first component if its type has registered fields, as a rect
// transform may.
Json DumpNode(const GameObject* o, const WriteContext& w) {
  Json node;
  node["name"] = o->name;
  node["active"] = o->activeSelf();
  node["layer"] = o->layer;
  const Transform* t = o->transform();
  node["transform"] = {{"position", FieldCodec<Vector3>::Write(t->localPosition(), w)},
                       {"rotation", FieldCodec<Vector3>::Write(t->localEulerAngles(), w)},
                       {"scale", FieldCodec<Vector3>::Write(t->localScale(), w)}};
  Json components = Json::array();
  const auto& list = o->components();
  for (size_t i = 0; i < list.size(); ++i) {
    const Component* c = list[i].get();
    const RegisteredType* r = ComponentRegistry::Instance().Find(c->type());
    Json entry;
    // An unregistered component is still listed, under its type's own name and without fields.
    entry["type"] = r ? r->name : c->type().name;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) entry["enabled"] = b->enabled();
    if (r && r->fields() && !r->fields()->fields.empty()) entry["fields"] = r->fields()->WriteObject(r->constSelf(c), w);
    if (i == 0 && !entry.contains("fields")) continue;  // a plain transform says nothing more
    components.push_back(entry);
  }
  node["components"] = components;
  Json children = Json::array();
  for (const auto& child : o->children()) children.push_back(DumpNode(child.get(), w));
  node["children"] = children;
  return node;
}
}  // namespace

// A null object gives JSON null. Otherwise the context made for the top object is handed unchanged
// through the whole subtree.
Json DumpObject(const GameObject* object) {
  WriteContext w{object};
  return object ? DumpNode(object, w) : Json(nullptr);
}
