/*
 * Runs the dart game as a chain of routines. Start lays out the row, and GetOneDart sends the
 * first dart through MoveDartToStart, which enables its Tap when it is ready. A launch tap starts
 * DartMove, which sticks the dart to the target and calls GetOneDart again to judge the landing
 * and fetch the next one. The chain ends in FallDart and a level restart, or in SetComplete when
 * no dart is left. Meanwhile Update turns the target and refreshes the radius that DartMove
 * measures against.
 */
#include "minigames/DartGame/DartGameController.h"

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/render/Image.h"
#include "foundation/URandom.h"

namespace {
/// One frame of a shrink or grow: `p` grows by the frame's share of `seconds`, clamped to 0..1.
float Grow(float p, float seconds) { return seconds > 0 ? Mathf::Clamp01(p + Time::deltaTime / seconds) : 1.0f; }
}  // namespace

void DartGameController::Start() {
  _currentRadius = radius;
  if (Tap* tap = launchTap.get()) tap->onComplete.Add(this, &DartGameController::OnDartActivate);
  // The row must be filled first, because GetOneDart takes its dart from it.
  LayOutRow();
  GetOneDart();
}

void DartGameController::OnDestroy() {
  if (Tap* tap = launchTap.get()) tap->onComplete.Remove(this, &DartGameController::OnDartActivate);
}

void DartGameController::LayOutRow() {
  GameObject* prefab = dartPrefab.get();
  if (!prefab) return;
  // The template itself stays hidden; each copy is switched on only after it has been placed.
  prefab->SetActive(false);
  const Transform* left = leftBorder.get();
  const Transform* right = rightBorder.get();
  const Vector3 from = left ? left->position() : transform()->position();
  const Vector3 to = right ? right->position() : from;
  for (int i = 0; i < dartCount; ++i) {
    // A single dart waits at the left border rather than at 0 / 0 of the way.
    const float fraction = dartCount > 1 ? Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(dartCount - 1)) : 0.0f;
    GameObject* dart = Instantiate(prefab, dartParent.get());
    // Five darts stand at 0, 0.25, 0.5, 0.75 and 1 of the way between the borders.
    dart->transform()->SetPosition(Vector3::LerpUnclamped(from, to, fraction));
    dart->SetActive(true);
    // The pictures repeat when there are more darts than sprites: with three, the fourth dart gets
    // the first again. The test for an empty list also prevents a modulo by zero.
    if (!sprites.empty())
      if (Image* image = dart->GetComponentInChildren<Image>())
        image->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
    _dartList.push_back(dart);
  }
}

bool DartGameController::GetOneDart() {
  Tap* current = _currentDart.get();
  Transform* landed = current ? current->transform() : nullptr;
  // DartMove makes a dart a child of the target before calling here, so the parent tells a landed
  // dart from none. On the call from Start there is no current dart and this part is skipped.
  if (landed && target && landed->parent() == target.get()) {
    // Judged before the dart joins `_readyDartList`; otherwise it would be compared with itself at
    // distance 0.
    if (Falls(landed)) {
      StartRoutine(FallDart(landed));
      logic::LevelRestart();
      _stop = true;
      // True although no new dart was fetched, so that DartMove does not complete the game after a
      // fall.
      return true;
    }
    _readyDartList.push_back(landed);
  }
  while (!_dartList.empty()) {
    GameObject* next = _dartList.front().get();
    // Removed before it is checked, so an entry that is gone or has no Tap is dropped and the loop
    // moves on.
    _dartList.erase(_dartList.begin());
    Tap* tap = next ? next->GetComponent<Tap>() : nullptr;
    if (!tap) continue;
    _currentDart = tap;
    StartRoutine(MoveDartToStart(tap));
    return true;
  }
  return false;
}

// Needs a target, which GetOneDart has checked. Both darts are children of the target, so their
// local positions can be compared directly.
bool DartGameController::Falls(const Transform* dart) {
  const float scale = target->localScale().x;
  const float k = scale * scale;
  // Limits are squared to match sqrMagnitude and divided by the squared scale. At scale 2 the
  // default `fallDist` of 7 gives 49 / 4 = 12.25, which is 3.5 local units.
  const float nearLimit = fallDist * fallDist / k;
  const float veryNearLimit = instantFallDist * instantFallDist / k;
  const Transform* firstNear = nullptr;
  float firstDistance = 0;
  bool veryNear = false;
  for (const Ref<Transform>& ref : _readyDartList) {
    const Transform* stuck = ref.get();
    if (!stuck) continue;
    const float d = (stuck->localPosition() - dart->localPosition()).sqrMagnitude();
    // Keeps the first near dart in landing order, not the nearest; its distance is used only for
    // the log. `veryNear` looks at every stuck dart.
    if (d <= nearLimit && !firstNear) {
      firstNear = stuck;
      firstDistance = d;
    }
    veryNear = veryNear || d <= veryNearLimit;
  }
  // Without a dart inside `fallDist` nothing falls and no random number is drawn, so
  // `instantFallDist` matters only up to `fallDist`.
  if (!firstNear) return false;
  Debug::Log("errordist = " + fmt::format("{}", firstDistance));
  const float draw = URandom::gameplay().value();
  // With the default chance of 0.5, a draw of 0.3 makes the dart fall and 0.8 lets it stay, unless
  // it is very near.
  return draw <= fallPercent || veryNear;
}

void DartGameController::OnDartActivate() {
  Tap* dart = _currentDart.get();
  if (!dart || !dart->enabled() || _stop) return;
  // Clearing the ready flag at once makes further taps do nothing during the flight.
  dart->SetEnabled(false);
  StartRoutine(DartMove(dart));
}

Routine DartGameController::MoveDartToStart(Tap* dart) {
  co_await RoutineGuard{dart};
  Transform* t = dart->transform();
  dart->SetEnabled(false);
  co_await NextFrame{};
  float p = 0;
  // Shrinks the dart to nothing in its row. A `hideTime` of 0 makes Grow return 1 at once, so this
  // takes a single pass.
  do {
    p = Grow(p, hideTime);
    t->SetLocalScale(Vector3::one() * (1 - p));
    co_await NextFrame{};
  } while (p < 1);
  // The dart changes parent and place at scale 0, so the jump is not seen. Under the controller it
  // shares the target's parent, as the distance test in DartMove requires.
  t->SetParent(transform(), true);
  if (const Transform* start = startPosition.get()) t->SetPosition(start->position());
  p = 0;
  do {
    p = Grow(p, hideTime);
    t->SetLocalScale(Vector3::one() * p);
    co_await NextFrame{};
  } while (p < 1);
  dart->SetEnabled(true);
}

Routine DartGameController::DartMove(Tap* dart) {
  co_await RoutineGuard{dart, target.get()};
  Transform* t = dart->transform();
  Transform* goal = target.get();
  // True while the dart is farther from the target's centre than the radius plus one frame's step.
  auto outside = [&](float step) {
    const float reach = _currentRadius + step;
    return (t->localPosition() - goal->localPosition()).sqrMagnitude() > reach * reach;
  };
  while (outside(Time::deltaTime * dartSpeed)) {
    co_await NextFrame{};
    // Computed again after the wait, because the frame time may have changed.
    const float step = Time::deltaTime * dartSpeed;
    const float worldRadius = radius * goal->lossyScale().x;
    // Aims at a point inside the rim so that the dart crosses it. For a world radius of 30 the aim
    // is 27 below the centre, and the landing then puts the dart exactly 30 below.
    t->SetPosition(Vector3::MoveTowards(t->position(), goal->position() + Vector3::down() * (0.9f * worldRadius), step));
    const float reach = _currentRadius + step;
    if ((t->localPosition() - goal->localPosition()).sqrMagnitude() < reach * reach) {
      t->SetPosition(goal->position() + Vector3::down() * worldRadius);
      break;
    }
  }
  // Must come before GetOneDart, which recognises a landed dart by this parent. The world position
  // is kept, and from here the dart turns with the target.
  t->SetParent(goal, true);
  if (!GetOneDart()) SetComplete();
}

Routine DartGameController::FallDart(Transform* dart) {
  co_await RoutineGuard{dart};
  co_await NextFrame{};
  // Taken off the target so that the dart falls straight down instead of turning with it.
  dart->SetParent(transform(), true);
  for (;;) {
    // Speed grows before it is applied: at acceleration 10 and frames of 0.1 s, the dart drops
    // 0.1, then 0.2. The same number is added to its angle in degrees.
    _currentSpeed += fallAcceleration * Time::deltaTime;
    const float fall = _currentSpeed * Time::deltaTime;
    dart->SetPosition(dart->position() + Vector3::down() * fall);
    Vector3 angles = dart->localEulerAngles();
    angles.z += fall;
    dart->SetLocalEulerAngles(angles);
    co_await NextFrame{};
  }
}

void DartGameController::Update() {
  Transform* t = target.get();
  if (!t) return;
  const float scale = t->localScale().x;
  _currentRadius = scale * radius;
  // Cancels the target's scale: at 2, a stuck dart gets a local scale of 0.5 and keeps its size.
  for (const Ref<Transform>& ref : _readyDartList)
    if (Transform* stuck = ref.get()) stuck->SetLocalScale(Vector3::one() * (1 / scale));
  // The timer starts at 0, so the first frame already draws an interval and flips the direction to
  // true: the target begins with its z angle growing.
  if (_changeDirectionTime <= 0) {
    _changeDirectionTime = URandom::gameplay().Range(minChangeDirectionTime, maxChangeDirectionTime);
    _dartDirection = !_dartDirection;
  }
  _changeDirectionTime -= Time::deltaTime;
  Vector3 angles = t->eulerAngles();
  angles.z += Time::deltaTime * targetSpeed * (_dartDirection ? 1.0f : -1.0f);
  t->SetEulerAngles(angles);
}

void DartGameController::Describe(Fields<DartGameController> f) {
  BaseTrigger::Describe(f);
  f("launchTap", &DartGameController::launchTap);
  f("dartPrefab", &DartGameController::dartPrefab);
  f("startPosition", &DartGameController::startPosition);
  f("dartCount", &DartGameController::dartCount);
  f("dartSpeed", &DartGameController::dartSpeed);
  f("minChangeDirectionTime", &DartGameController::minChangeDirectionTime);
  f("maxChangeDirectionTime", &DartGameController::maxChangeDirectionTime);
  f("dartParent", &DartGameController::dartParent);
  f("leftBorder", &DartGameController::leftBorder);
  f("rightBorder", &DartGameController::rightBorder);
  f("target", &DartGameController::target);
  f("targetSpeed", &DartGameController::targetSpeed);
  f("radius", &DartGameController::radius);
  f("hideTime", &DartGameController::hideTime);
  f("sprites", &DartGameController::sprites);
  f("instantFallDist", &DartGameController::instantFallDist);
  f("fallDist", &DartGameController::fallDist);
  f("fallPercent", &DartGameController::fallPercent);
  f("fallAcceleration", &DartGameController::fallAcceleration);
}
