/*
 * Runs a game frame as a series of steps and takes behaviours from Awake to OnDestroy. Activation
 * wakes a behaviour and queues it for Start; RunStartPass marks it started, and from then on
 * Dispatch calls its per-frame methods for as long as it is live. Destruction and scene loads are
 * only requested during the frame and carried out in RunCleanup. Since a callback may add, disable
 * or free objects, the passes here hold Ref handles or indices and check state again just before
 * each call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace {
// Worlds chain through previous_: each constructor saves this pointer and its destructor puts it
// back, so worlds must be destroyed newest first.
World* g_current = nullptr;
// Frame time arrives in float steps; a step that lands a hair short of the fixed step still counts.
constexpr double kFixedSlack = 1e-7;
}  // namespace

World::World()
    : activeScene_(std::make_unique<Scene>("", -1)),
      keptScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previous_(g_current) {
  g_current = this;
  Time::Reset();
}

// Callbacks run while both scenes, the systems and g_current are still in place, so OnDisable and
// OnDestroy can reach them. Only then are the objects freed, followed by the queues and the
// systems.
World::~World() {
  tearingDown_ = true;
  for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
    // Handles to the roots are copied first because a teardown callback may change roots_ during
    // the walk.
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : scene->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
      if (GameObject* o = r.get()) Teardown(o);
  }
  activeScene_->roots_.clear();
  keptScene_->roots_.clear();
  startQueue_.clear();
  destroyQueue_.clear();
  systems_.clear();
  g_current = previous_;
}

World& World::Current() {
  assert(g_current && "no world is running");
  return *g_current;
}

World* World::TryCurrent() { return g_current; }

// ---- per-frame call lists ----

void World::Register(Behaviour* b) {
  const ComponentType& type = b->type();
  const bool wants[kCallListCount] = {type.hasUpdate, type.hasLateUpdate, type.hasFixedUpdate};
  for (int i = 0; i < kCallListCount; ++i) {
    if (!wants[i]) continue;
    // The behaviour remembers its slot in each list, which lets Unregister clear it without a
    // search. Unregister takes a negative index to mean "not in this list".
    b->listIndex_[i] = static_cast<int>(calls_[i].items.size());
    calls_[i].items.push_back(b);
  }
}

void World::Unregister(Behaviour* b) {
  for (int i = 0; i < kCallListCount; ++i) {
    int& index = b->listIndex_[i];
    if (index < 0) continue;
    // The slot is emptied, not erased, so a Dispatch in progress keeps its positions. Removing B
    // from [A, B, C] leaves [A, null, C] with one hole.
    calls_[i].items[static_cast<size_t>(index)] = nullptr;
    ++calls_[i].holes;
    index = -1;
  }
}

void World::Dispatch(CallList list, void (Behaviour::*call)(), const char* what) {
  auto& items = calls_[list].items;
  const size_t count = items.size();  // components added meanwhile have not started yet
  // Access goes by index because a callback may register a behaviour and make the vector
  // reallocate. live_ is read right before the call, so a behaviour disabled earlier in the same
  // pass is skipped.
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = items[i];
    if (b && b->live_ && b->started_) detail::SafeCall(b, what, [&] { (b->*call)(); });
  }
  Compact(list);
}

// Closes the holes in place, keeping the order. From [A, null, C], C moves from slot 2 to 1 and
// its listIndex_ follows; a stale index would make Unregister clear another behaviour's slot.
void World::Compact(CallList list) {
  Calls& calls = calls_[list];
  if (calls.holes == 0) return;
  size_t write = 0;
  for (Behaviour* b : calls.items) {
    if (!b) continue;
    b->listIndex_[list] = static_cast<int>(write);
    calls.items[write++] = b;
  }
  calls.items.resize(write);
  calls.holes = 0;
}

// ---- activation ----

void World::Activate(Behaviour* b) {
  if (!b->awoken_) {
    // Set before the call so that an activation nested inside Awake cannot run Awake a second
    // time.
    b->awoken_ = true;
    detail::SafeCall(b, "Awake", [&] { b->Awake(); });
  }
  UpdateLive(b);
}

// Recomputes whether the behaviour is live and calls back only on a change, so repeated requests
// for the same state do nothing.
void World::UpdateLive(Behaviour* b) {
  GameObject* o = b->gameObject();
  bool live = b->enabled_ && b->awoken_ && o->activeInHierarchy_ && !o->tornDown_;
  if (live == b->live_) return;
  // Stored before the callback, so a nested UpdateLive from OnEnable or OnDisable compares against
  // the new state.
  b->live_ = live;
  if (live) {
    // startQueued_ keeps a behaviour that is switched off and on again before its Start from
    // entering the queue twice.
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      startQueue_.emplace_back(b);
    }
    detail::SafeCall(b, "OnEnable", [&] { b->OnEnable(); });
  } else {
    detail::SafeCall(b, "OnDisable", [&] { b->OnDisable(); });
  }
}

void World::RefreshActive(GameObject* root) {
  // First settle the flags of the whole subtree, so that callbacks see a consistent hierarchy,
  // then run the callbacks parents first. A callback may change activation again; objects whose
  // state moved on are skipped here, the nested refresh has handled them.
  std::vector<std::pair<Ref<GameObject>, bool>> changed;
  auto collect = [&](auto& self, GameObject* o, bool parentActive) -> void {
    bool now = o->activeSelf_ && parentActive;
    // An unchanged object ends the descent, as its children depend on it only through this flag.
    // If a parent turns active but a child has activeSelf_ false, the child stays inactive and its
    // subtree is not visited.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    changed.emplace_back(o, now);
    for (const auto& child : o->children_) self(self, child.get(), now);
  };
  collect(collect, root, root->parent_ ? root->parent_->activeInHierarchy_ : true);

  for (auto& [ref, now] : changed) {
    GameObject* o = ref.get();
    // Objects in a template store get their flags settled above but receive no callbacks.
    if (!o || o->tornDown_ || o->scene_->holdsTemplates()) continue;
    // The size and the active flag are read again each time round: a callback may add components,
    // or flip the object's state and so end this loop.
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_ == now; ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b) continue;
      if (now) {
        Activate(b);
      } else {
        UpdateLive(b);
        // Routines stop when the object goes inactive; UpdateLive alone does not stop them when
        // just the behaviour is disabled.
        routines_.StopAll(b);
      }
    }
  }
}

bool World::MoveRoot(GameObject* root, Scene* to) {
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [root](const auto& o) { return o.get() == root; });
  if (it == from.end()) return false;
  // Ownership is taken out before the erase, which would otherwise free the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  root->SetSceneTree(to);
  to->roots_.push_back(std::move(owned));
  return true;
}

void World::Keep(GameObject* root) {
  if (root->scene_ != keptScene_.get()) MoveRoot(root, keptScene_.get());
}

void World::AdoptFromTemplateStore(GameObject* root) {
  assert(root->scene_ && root->scene_->holdsTemplates() && !root->parent_ && !root->activeInHierarchy_);
  if (!MoveRoot(root, activeScene_.get())) return;
  // What GameObject::Attach skips for objects of a store, in the order the objects were made.
  auto enlist = [&](auto& self, GameObject* o) -> void {
    for (const auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Register(b);
    for (const auto& child : o->children_) self(self, child.get());
  };
  // The tree is still inactive here, so its behaviours are not live and Dispatch passes over them
  // until the caller activates the root.
  enlist(enlist, root);
}

// ---- destruction ----

void World::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  if (dynamic_cast<Transform*>(object)) {
    Debug::LogError(fmt::format("Cannot destroy the transform of '{}'; destroy the object instead", object->name));
    return;
  }
  // Marks the object so that a second Destroy is ignored. The queue holds a handle, so an object
  // freed earlier, such as a child along with its parent, is skipped when its turn comes.
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

// Ends a behaviour's life without freeing it: OnDisable runs only if it was live, OnDestroy only
// if Awake had run. Components that are not behaviours need nothing here.
void World::TeardownComponent(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  routines_.StopAll(b);
  if (b->live_) {
    b->live_ = false;
    detail::SafeCall(b, "OnDisable", [&] { b->OnDisable(); });
  }
  if (b->awoken_) detail::SafeCall(b, "OnDestroy", [&] { b->OnDestroy(); });
  routines_.StopAll(b);  // one started from OnDestroy would outlive its host
  Unregister(b);
}

void World::Teardown(GameObject* object) {
  if (object->tornDown_) return;
  // Set before any callback: it stops a nested Teardown of the same object and keeps UpdateLive
  // from making its behaviours live again.
  object->tornDown_ = true;
  std::vector<Ref<GameObject>> children;
  for (const auto& c : object->children_) children.emplace_back(c.get());
  for (auto& c : children)
    if (GameObject* child = c.get()) Teardown(child);
  for (size_t i = 0; i < object->components_.size(); ++i) TeardownComponent(object->components_[i].get());
}

void World::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    Teardown(go);
    auto& owner = go->OwnerList();
    // The search comes after Teardown because callbacks may have changed the list. The object
    // leaves the list before `doomed` frees it at the end of the block, so its destructor runs
    // with the list already updated.
    auto it = std::find_if(owner.begin(), owner.end(), [go](const auto& o) { return o.get() == go; });
    if (it != owner.end()) {
      std::unique_ptr<GameObject> doomed = std::move(*it);
      owner.erase(it);
    }
    return;
  }
  if (auto* component = dynamic_cast<Component*>(object)) {
    TeardownComponent(component);
    auto& list = component->gameObject()->components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
      std::unique_ptr<Component> doomed = std::move(*it);
      list.erase(it);
    }
  }
}

void World::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Destroy calls made by callbacks land in the emptied queue and are handled in the next round,
    // still within this cleanup.
    batch.swap(destroyQueue_);
    for (auto& ref : batch)
      if (Object* o = ref.get()) DestroyNow(o);
  }
}

// Only records the request; of several calls before the cleanup the last one wins, and a negative
// index means no load.
void World::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

// ---- the frame ----

void World::Frame(float unscaledDelta) {
  BeginFrame(unscaledDelta);
  RunInput();
  RunStartPass();
  RunFixedSteps();
  RunEventSystem();
  RunUpdate();
  RunRoutines();
  RunAnimation();
  RunLateUpdate();
  RunRender();
  RunEndOfFrame();
  RunCleanup();
}

void World::BeginFrame(float unscaledDelta) {
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledDelta;
  Time::unscaledTime += unscaledDelta;
  Time::realtimeSinceStartupAsDouble += unscaledDelta;
  Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);
  // Long frames are clamped before scaling. With maximumDeltaTime 0.1 and timeScale 0.5, a 0.3 s
  // frame advances game time by 0.05 while unscaledTime still gains 0.3.
  float scaled = std::min(unscaledDelta, Time::maximumDeltaTime) * Time::timeScale;
  Time::deltaTime = scaled;
  Time::timeAsDouble += scaled;
  Time::time = static_cast<float>(Time::timeAsDouble);
  fixedAccumulator_ += scaled;
}

void World::RunInput() {
  for (auto& s : systems_) detail::SafeCall(nullptr, "input", [&] { s->PollInput(); });
}

void World::RunStartPass() {
  while (!startQueue_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(startQueue_);
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared even when Start is not run now, otherwise UpdateLive could never queue this
      // behaviour again.
      b->startQueued_ = false;
      if (b->started_ || !b->live_) continue;  // disabled before its turn: queued again on enable
      b->started_ = true;
      detail::SafeCall(b, "Start", [&] { b->Start(); });
    }
  }
}

void World::RunFixedSteps() {
  const float step = Time::fixedDeltaTime;
  // A zero or negative step would never drain the accumulator, and the loop below would not end.
  if (step <= 0.0f) return;
  const float frameDelta = Time::deltaTime;
  // Whole steps are taken and the rest carries over: 0.05 s gathered at a step of 0.02 gives two
  // steps and leaves about 0.01 for the next frame.
  while (fixedAccumulator_ + kFixedSlack >= step) {
    fixedAccumulator_ -= step;
    Time::inFixedTimeStep = true;
    Time::deltaTime = step;
    Time::fixedTime += step;
    Dispatch(kFixedUpdate, &Behaviour::FixedUpdate, "FixedUpdate");
    for (auto& s : systems_) detail::SafeCall(nullptr, "physics step", [&] { s->PhysicsStep(step); });
    routines_.RunFixedStep();
    Time::inFixedTimeStep = false;
    // Code in a fixed step reads the step as deltaTime; the frame's own value must be back before
    // the Update steps.
    Time::deltaTime = frameDelta;
  }
}

void World::RunEventSystem() {
  for (auto& s : systems_) detail::SafeCall(nullptr, "event system", [&] { s->EventSystemStep(); });
}

void World::RunUpdate() { Dispatch(kUpdate, &Behaviour::Update, "Update"); }

void World::RunRoutines() { routines_.RunFrameWaits(); }

void World::RunAnimation() {
  for (auto& s : systems_) detail::SafeCall(nullptr, "animation", [&] { s->AnimationStep(); });
}

void World::RunLateUpdate() { Dispatch(kLateUpdate, &Behaviour::LateUpdate, "LateUpdate"); }

void World::RunRender() {
  for (auto& s : systems_) detail::SafeCall(nullptr, "render", [&] { s->Render(); });
}

void World::RunEndOfFrame() { routines_.RunEndOfFrame(); }

void World::RunCleanup() {
  ProcessDestroys();
  LoadPendingScene();
  for (auto& s : systems_) detail::SafeCall(nullptr, "cleanup", [&] { s->AfterCleanup(); });
}

void World::LoadPendingScene() {
  if (pendingScene_ < 0) return;
  const int index = pendingScene_;
  // Reset first, so a LoadScene call from a callback or from the builder is kept for the next
  // cleanup.
  pendingScene_ = -1;
  for (auto& s : systems_) detail::SafeCall(nullptr, "scene unload", [&] { s->OnSceneUnloading(); });
  std::vector<Ref<GameObject>> roots;
  for (const auto& r : activeScene_->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) Teardown(o);
  std::unique_ptr<Scene> old = std::move(activeScene_);
  // The new scene is in place before the old one is freed, so activeScene_ is not null while the
  // old objects are destructed.
  activeScene_ = std::make_unique<Scene>(fmt::format("Scene{}", index), index);
  old.reset();
  // Clears the destroys queued by teardown callbacks before the builder starts to fill the new
  // scene.
  ProcessDestroys();
  if (sceneBuilder) sceneBuilder(*this, index);
}

// ---- application events ----

template <class F>
void World::Broadcast(F&& send) {
  // Targets are gathered before anything is sent, so callbacks can change the hierarchy freely. An
  // inactive object hides its whole subtree, but a disabled behaviour on an active object is still
  // called once it has awoken.
  std::vector<Ref<Behaviour>> targets;
  auto collect = [&](auto& self, GameObject* o) -> void {
    if (!o->activeInHierarchy_) return;
    for (const auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) targets.emplace_back(b);
    for (const auto& child : o->children_) self(self, child.get());
  };
  for (Scene* scene : {activeScene_.get(), keptScene_.get()})
    for (const auto& root : scene->roots_) collect(collect, root.get());
  for (auto& t : targets)
    if (Behaviour* b = t.get()) send(b);
}

void World::SetApplicationPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Broadcast([&](Behaviour* b) { detail::SafeCall(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void World::SetApplicationFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Broadcast([&](Behaviour* b) { detail::SafeCall(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void World::Quit() {
  if (quit_) return;
  // Set before the broadcast, so a Quit call from OnApplicationQuit returns at once.
  quit_ = true;
  Broadcast([&](Behaviour* b) { detail::SafeCall(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
}
