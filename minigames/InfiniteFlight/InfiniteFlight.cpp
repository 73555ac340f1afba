/*
 * Moves the own object every frame and, on a timer, sends one tile at a time to the marker, so a
 * fixed set of tiles covers an endless scroll. Update drives both, which is why OnHit can stop
 * them by disabling the component. Invert works through _inverted, speed and _objectToMove, which
 * the moving and recycling steps read on later frames. The moon is handled apart, in a coroutine
 * begun in Start.
 */
#include "minigames/InfiniteFlight/InfiniteFlight.h"

#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"

void InfiniteFlight::Start() {
  _transform = transform();
  // Taken once from the starting speed: delta 200 at speed 100 gives 2 seconds. Invert later
  // negates speed but leaves this period as it is.
  _movePeriod = delta / speed;
  _objectToMove = static_cast<int>(objects.size()) - 1;
  if (BaseTrigger* turn = triggerToInvert.get()) turn->onComplete.Add(this, &InfiniteFlight::Invert);
  if (Reciver* caught = moon.get()) {
    caught->gameObject()->SetActive(false);
    caught->onComplete.Add(this, &InfiniteFlight::OnHit);
  }
  StartRoutine(ShowMoonDelayed());
}

void InfiniteFlight::OnDestroy() {
  if (BaseTrigger* turn = triggerToInvert.get()) turn->onComplete.Remove(this, &InfiniteFlight::Invert);
  if (Reciver* caught = moon.get()) caught->onComplete.Remove(this, &InfiniteFlight::OnHit);
}

Routine InfiniteFlight::ShowMoonDelayed() {
  // moon is used below without a null test, so the routine relies on this guard across the wait.
  co_await RoutineGuard{this, moon};
  co_await Seconds{moonDelay};
  Reciver* caught = moon.get();
  caught->transform()->SetParent(transform(), true);
  caught->gameObject()->SetActive(true);
}

void InfiniteFlight::Update() {
  MoveTransform();
  if (Time::time - _lastTimeMoving > _movePeriod) ReplaceObjects();
}

void InfiniteFlight::MoveTransform() {
  if (Transform* own = _transform.get())
    own->SetPosition(own->position() - Vector3{0, speed * CanvasUnitScale(gameObject()) * Time::deltaTime, 0});
}

void InfiniteFlight::ReplaceObjects() {
  if (objects.empty()) return;
  Transform* tile = objects[static_cast<size_t>(_objectToMove)].get();
  // The tile is picked first because Next moves the index on. A null tile still uses up its turn,
  // so the marker keeps its spacing.
  Next();
  if (Transform* marker = newPosition.get()) {
    if (tile) tile->SetPosition(marker->position());
    const float step = delta * CanvasUnitScale(gameObject());
    marker->SetPosition(marker->position() + Vector3{0, _inverted ? -step : step, 0});
  }
  _lastTimeMoving = Time::time;
}

void InfiniteFlight::Next() {
  // With three tiles the order is 2, 1, 0, 2 before a turn and 0, 1, 2, 0 after it.
  const int last = static_cast<int>(objects.size()) - 1;
  if (!_inverted)
    _objectToMove = _objectToMove == 0 ? last : _objectToMove - 1;
  else
    _objectToMove = _objectToMove == last ? 0 : _objectToMove + 1;
}

void InfiniteFlight::Invert() {
  _inverted = true;
  speed = -speed;
  // The index already names the next tile, so one further is the tile recycled last, which is
  // furthest behind once the direction first flips. With three tiles and 2 just moved, the index
  // is 1 and goes back to 2.
  if (!objects.empty()) _objectToMove = (_objectToMove + 1) % static_cast<int>(objects.size());
  if (Transform* marker = newPosition.get()) marker->SetPosition(-marker->position());
}

void InfiniteFlight::OnHit() { SetEnabled(false); }

void InfiniteFlight::Describe(Fields<InfiniteFlight> f) {
  f("objects", &InfiniteFlight::objects);
  f("newPosition", &InfiniteFlight::newPosition);
  f("speed", &InfiniteFlight::speed);
  f("delta", &InfiniteFlight::delta);
  f("triggerToInvert", &InfiniteFlight::triggerToInvert);
  f("moon", &InfiniteFlight::moon);
  f("moonDelay", &InfiniteFlight::moonDelay);
  f("_transform", &InfiniteFlight::_transform);
  f("_lastTimeMoving", &InfiniteFlight::_lastTimeMoving);
  f("_movePeriod", &InfiniteFlight::_movePeriod);
  f("_objectToMove", &InfiniteFlight::_objectToMove);
  f("_inverted", &InfiniteFlight::_inverted);
  f.method("Invert", &InfiniteFlight::Invert);
}
