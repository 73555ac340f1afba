/*
 * Collects input events in a queue and, at each PollInput, turns them into the static state of
 * Input. Pointer, key and text calls only queue; acceleration, attitude and hover are written at
 * once. PollInput clears what lasts one frame, applies held-over lifts and then the queue, and
 * last derives the mouse from finger 0.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"

bool Input::anyKey() {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.held; });
}

bool Input::anyKeyDown() {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
}

void Input::Reset() {
  touches_.clear();
  mousePosition_ = {};
  mouseHeld_ = mouseDown_ = mouseUp_ = false;
  keys_.fill({});
  inputString_.clear();
  compositionString_.clear();
  acceleration_ = {0, 0, -1};
  gyro_ = {};
}

// Input's state is static and outlives this object, so it is reset at both ends to keep one
// system's keys and touches out of the next.
InputSystem::InputSystem() { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

InputSystem& InputSystem::Get() {
  World& world = World::Current();
  if (auto* system = world.GetSystem<InputSystem>()) return *system;
  return *world.AddSystem(std::make_unique<InputSystem>());
}

void InputSystem::PointerDown(int fingerId, Vector2 screen) { queue_.push_back(Down{fingerId, screen}); }
void InputSystem::PointerMove(int fingerId, Vector2 screen) { queue_.push_back(Move{fingerId, screen}); }
void InputSystem::PointerUp(int fingerId, bool canceled) { queue_.push_back(Up{fingerId, canceled}); }
void InputSystem::Key(KeyCode key, bool down) { queue_.push_back(KeyEvent{key, down}); }
void InputSystem::Text(std::string utf8) { queue_.push_back(TextEvent{std::move(utf8)}); }
void InputSystem::Composition(std::string utf8) { queue_.push_back(CompositionEvent{std::move(utf8)}); }
void InputSystem::SetAcceleration(Vector3 g) { Input::acceleration_ = g; }
void InputSystem::SetAttitude(Quaternion attitude) { Input::gyro_.attitude = attitude; }
void InputSystem::SetMouseHover(Vector2 screen) {
  if (Input::touches_.empty()) Input::mousePosition_ = screen;
}

void InputSystem::PollInput() {
  for (auto& feed : feeders) feed();

  auto& touches = Input::touches_;
  // Lifted fingers have been visible for one whole frame; they go before new events are applied,
  // so that the same id can begin again.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Only the edges are cleared: held keys and the composition last until an event changes them.
  for (auto& key : Input::keys_) key.down = key.up = false;
  Input::inputString_.clear();

  // Lifts held over from the last poll go first, ahead of anything newer for the same finger.
  std::vector<Event> events = std::move(deferred_);
  deferred_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();

  auto find = [&](int id) -> Touch* {
    for (Touch& t : touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  };
  for (const Event& e : events) {
    if (auto* d = std::get_if<Down>(&e)) {
      if (Touch* t = find(d->id)) {
        t->deltaPosition += d->p - t->position;
        t->position = d->p;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      } else {
        touches.push_back(Touch{d->id, d->p, {}, d->p, TouchPhase::Began, 1});
      }
    } else if (auto* m = std::get_if<Move>(&e)) {
      Touch* t = find(m->id);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) continue;
      // Moves within one poll add up: x from 10 to 15 to 12 gives a delta of 2. A finger in its
      // first frame stays Began however far it goes.
      t->deltaPosition += m->p - t->position;
      t->position = m->p;
      if (t->phase == TouchPhase::Stationary && !(t->deltaPosition == Vector2::zero())) t->phase = TouchPhase::Moved;
    } else if (auto* u = std::get_if<Up>(&e)) {
      Touch* t = find(u->id);
      if (!t) continue;
      // Began must be seen for a frame, so the lift waits; the next poll first makes the phase
      // Stationary, and then the same event ends the touch.
      if (t->phase == TouchPhase::Began)
        deferred_.push_back(e);
      else
        t->phase = u->canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (auto* k = std::get_if<KeyEvent>(&e)) {
      auto& state = Input::keys_[Input::Index(k->key)];
      // A repeated down of a held key gives no new edge. Down and up in one poll set both edges
      // and leave held false.
      if (k->down && !state.held) state.down = true;
      if (!k->down && state.held) state.up = true;
      state.held = k->down;
    } else if (auto* text = std::get_if<TextEvent>(&e)) {
      Input::inputString_ += text->text;
      Input::compositionString_.clear();
    } else if (auto* composing = std::get_if<CompositionEvent>(&e)) {
      Input::compositionString_ = composing->text;
    }
  }

  // The mouse is finger 0.
  const Touch* zero = nullptr;
  for (const Touch& t : touches)
    if (t.fingerId == 0) zero = &t;
  bool wasHeld = Input::mouseHeld_;
  Input::mouseHeld_ = zero && zero->phase != TouchPhase::Ended && zero->phase != TouchPhase::Canceled;
  // The edges come from comparing with the poll before. A lifted finger 0 is still listed as
  // Ended, so the release also updates the position.
  Input::mouseDown_ = Input::mouseHeld_ && !wasHeld;
  Input::mouseUp_ = !Input::mouseHeld_ && wasHeld;
  if (zero) Input::mousePosition_ = zero->position;
}
