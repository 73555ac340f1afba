/*
 * Runs a tray that scrolls sideways and passes a finger on to one of its pieces, and a band that
 * reports pieces crossing its edges. A press starts as the tray's: it becomes a scroll once the
 * finger moves far enough sideways, or a hand-over when the finger leaves upwards first. The piece
 * then drags itself until it sees no finger down. The band's acquire and lost events bring the
 * controller back to lay out the tray, which sets its width, scroll range and slots together.
 */
#include "minigames/PuzzleField/PuzzleField.h"

#include <algorithm>
#include <cmath>

#include "components/motion/SliderAgent.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

namespace {
// The tray's width and scroll range count at least this many slots.
constexpr int kMinSlots = 3;

void SetRaycastTarget(GameObject& piece, bool on) {
  if (Image* image = piece.GetComponent<Image>()) image->raycastTarget = on;
}

// Pixels from world units through the main camera (the world itself without one).
Vector3 ToScreen(Vector3 world) {
  const Camera* camera = Camera::main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}
Vector3 ToWorld(Vector2 screen) {
  const Camera* camera = Camera::main();
  const Vector3 point{screen.x, screen.y, 0};
  Vector3 world = camera ? camera->ScreenToWorldPoint(point) : point;
  world.z = 0;
  return world;
}

bool AnyFingerDown() {
  if (Input::GetMouseButton(0)) return true;
  // A touch stays listed in the frame it ends, so ended and cancelled ones are left out.
  for (const Touch& touch : Input::touches())
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return true;
  return false;
}
}  // namespace

// ---- PuzzleFieldController ----

void PuzzleFieldController::Start() {
  _rectTransform = dynamic_cast<RectTransform*>(transform());
  _tapAndMove = GetComponent<PuzzleFieldTapAndMove>();
  if (PuzzleFieldReciver* band = fieldReciver.get()) {
    band->onTargetAcquire.Add(this, &PuzzleFieldController::OnPuzzleEnterField);
    band->onTargetLost.Add(this, &PuzzleFieldController::OnPuzzleLeaveField);
  }
  RecalculateTransforms();
}

void PuzzleFieldController::CollectChildren() {
  _children.clear();
  for (TapAndMove* drag : GetComponentsInChildren<TapAndMove>()) {
    // The search includes the tray's own object, whose drag must not be laid out as a piece.
    if (drag->gameObject() == gameObject()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(drag->transform())) _children.emplace_back(rect);
  }
  std::stable_sort(_children.begin(), _children.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
    return a->anchoredPosition().x < b->anchoredPosition().x;
  });
}

// With 5 pieces and slots of 100 the tray is 500 wide and maxRadius is 100 × 1.5 × 0.5 = 75, so it
// scrolls 150 in all. The pieces sit from -450 to -50, measured leftwards from the tray's right
// edge. Two pieces still give a width of 300, with a maxRadius of 0.
void PuzzleFieldController::RecalculateTransforms() {
  CollectChildren();
  const int n = static_cast<int>(_children.size());
  if (RectTransform* tray = _rectTransform.get())
    tray->SetSizeDelta({puzzleDistance * static_cast<float>(std::max(n, kMinSlots)), tray->sizeDelta().y});
  // The screen shows three and a half slots: the tray scrolls by what lies beyond them, half
  // either side of its middle. Three pieces or fewer fit, and the tray does not scroll.
  const float maxRadius = std::max(0.0f, puzzleDistance * (static_cast<float>(n) - 3.5f) * 0.5f);
  if (PuzzleFieldTapAndMove* drag = _tapAndMove.get()) {
    drag->maxRadius = maxRadius;
    drag->SetDeltaStartPosition({maxRadius, 0, 0});
  }
  if (SliderAgent* agent = slider.get())
    agent->SetAgentEndPosition({2 * maxRadius, agent->TargetEndPosition().y, 0});
  for (int i = 0; i < n; ++i)
    _children[static_cast<size_t>(i)]->SetAnchoredPosition(
        {-puzzleDistance * (static_cast<float>(n - i) - 0.5f), puzzlesY});
}

RectTransform* PuzzleFieldController::GetChild(Vector2 worldPos) {
  // The point query is not limited to pieces, so the caller must check what it got.
  Collider2D* hit = Physics2D::OverlapPoint(worldPos);
  return hit ? dynamic_cast<RectTransform*>(hit->transform()) : nullptr;
}

void PuzzleFieldController::OnPuzzleEnterField(GameObject* piece) {
  // Needs no duplicate test: the band reports a piece again only after it has reported it lost.
  puzzlesOnField.emplace_back(piece);
  RecalculateTransforms();
}

void PuzzleFieldController::OnPuzzleLeaveField(GameObject* piece) {
  std::erase_if(puzzlesOnField, [piece](const Ref<GameObject>& p) { return p.get() == piece; });
  // Must come before the new layout, which looks only below the tray. The world position is kept,
  // so the piece's x decides its slot.
  piece->transform()->SetParent(transform(), true);
  if (TapAndMove* drag = piece->GetComponent<TapAndMove>()) drag->ClearState();
  SetRaycastTarget(*piece, false);
  RecalculateTransforms();  // slots the piece in where it was let go
}

Routine PuzzleFieldController::EnableTapAndMove(Ref<TapAndMove> target) {
  // `target` is used unchecked one frame later, so the guard is given both objects before the
  // wait.
  co_await RoutineGuard{this, target};
  co_await NextFrame{};
  target->SetEnabled(true);
}

void PuzzleFieldController::Describe(Fields<PuzzleFieldController> f) {
  f("slider", &PuzzleFieldController::slider);
  f("puzzleDistance", &PuzzleFieldController::puzzleDistance);
  f("fieldReciver", &PuzzleFieldController::fieldReciver);
  f("puzzlesY", &PuzzleFieldController::puzzlesY);
  f.method("RecalculateTransforms", &PuzzleFieldController::RecalculateTransforms);
}

// ---- PuzzleFieldTapAndMove ----

void PuzzleFieldTapAndMove::SetDeltaStartPosition(Vector3 delta) {
  // Adds only the difference, so repeated layouts do not pile up: from 25 to 75 the start moves by
  // 50, and a second call with 75 moves nothing.
  _startPosition += delta - deltaStartPosition;
  deltaStartPosition = delta;
}

void PuzzleFieldTapAndMove::Start() {
  TapAndMove::Start();
  _rectTransform = dynamic_cast<RectTransform*>(transform());
}

void PuzzleFieldTapAndMove::LateUpdate() {
  // While the pull is undecided the tray is left alone. Otherwise the clamp runs even with no
  // finger down, because a new layout may have shrunk the range.
  if (isTracking && IsTouched() && !LevelCompleteOrRestarting() && !Scroll()) return;
  if (useMaxRadius) ClampToRange();
  UpdateShadows();
}

bool PuzzleFieldTapAndMove::Scroll() {
  freeFrame = 0;
  Transform* tray = Target();
  const Vector3 kept = tray->position();
  const Vector3 finger = TouchWorldPoint();
  if (!_trashHoldComplete) {
    // At the cap of 100, a squared distance, the sideways pull must exceed 10 world units: 12
    // across and 5 up scrolls, 12 across and 15 up does not.
    const float dx = finger.x - _startTapPosition.x, dy = finger.y - _startTapPosition.y;
    // Only a sideways pull scrolls: a mostly vertical one may be a piece taken out.
    if (dx * dx <= std::min(_sqrTrashHold, 100.0f) || std::fabs(dx) < std::fabs(dy)) {
      // Taken anew on each undecided frame, so the tray starts from where it is instead of jumping
      // by the distance already pulled.
      _deltaPosition = finger - kept;
      return false;
    }
    _trashHoldComplete = true;
  }
  tray->SetPosition({finger.x - _deltaPosition.x, kept.y, finger.z - _deltaPosition.z});
  return true;
}

void PuzzleFieldTapAndMove::ClampToRange() {
  Transform* tray = Target();
  const Vector3 local = tray->localPosition();
  const Vector3 offset = local - _startPosition;
  // With the start at 75 and maxRadius 75, a tray dragged to 180 goes back to 150. A maxRadius of
  // 0 pins it to the start.
  if (offset.magnitude() > maxRadius) tray->SetLocalPosition(_startPosition + offset.normalized() * maxRadius);
}

void PuzzleFieldTapAndMove::UpdateShadows() {
  const RectTransform* tray = _rectTransform.get();
  if (!tray) return;
  const Vector3 right = tray->position();  // the pivot is the right edge
  Vector3 left = right;
  left.x -= tray->rect().width * tray->lossyScale().x;
  // The margin of two pixels keeps a tray edge lying on the screen's edge from switching the
  // shadow on.
  if (GameObject* shadow = rightShadow.get()) shadow->SetActive(ToScreen(right).x > static_cast<float>(Screen::width) + 2);
  if (GameObject* shadow = leftShadow.get()) shadow->SetActive(ToScreen(left).x < -2);
}

// A pull that has begun to scroll cannot hand over, nor can one that leaves the screen sideways or
// at the bottom. The vertical distance is unsigned, so the last test is what rules out a finger
// below the tray's pivot.
bool PuzzleFieldTapAndMove::IsHandOver(const PointerEventData& e) const {
  if (_trashHoldComplete) return false;
  if (e.position.x < 0 || e.position.x > static_cast<float>(Screen::width) || e.position.y < 0) return false;
  const Vector3 finger = ToWorld(e.position);
  const float dx = std::fabs(finger.x - _startTapPosition.x), dy = std::fabs(finger.y - _startTapPosition.y);
  return dy >= dx && finger.y >= transform()->position().y;
}

void PuzzleFieldTapAndMove::OnPointerExit(PointerEventData& e) {
  if (IsHandOver(e)) {
    if (!isTracking) return;
    PuzzleFieldController* controller = _controller.get();
    // Looks under the press, not under the finger, which has left the tray by now.
    RectTransform* hit = controller ? controller->GetChild(Vector2(_startTapPosition)) : nullptr;
    if (PuzzleTapAndMove* piece = hit ? hit->GetComponent<PuzzleTapAndMove>() : nullptr) {
      const Vector3 finger = TouchWorldPoint();
      SetRaycastTarget(*hit->gameObject(), true);
      // Must come before OnPointerEnter, which ignores the event until the flag is set.
      piece->ActivateOnEnter();
      piece->OnPointerEnter(e);  // the piece starts its drag with this finger
      hit->SetPosition({finger.x, finger.y, 0});
    }
  }
  TapAndMove::OnPointerExit(e);
}

void PuzzleFieldTapAndMove::OnPointerUp(PointerEventData& e) {
  target = nullptr;
  TapAndMove::OnPointerUp(e);
}

void PuzzleFieldTapAndMove::Describe(Fields<PuzzleFieldTapAndMove> f) {
  TapAndMove::Describe(f);
  f("_controller", &PuzzleFieldTapAndMove::_controller);
  f("leftShadow", &PuzzleFieldTapAndMove::leftShadow);
  f("rightShadow", &PuzzleFieldTapAndMove::rightShadow);
}

// ---- PuzzleTapAndMove ----

void PuzzleTapAndMove::ActivateOnEnter() {
  isTracking = true;
  onEnterActive = true;
}

void PuzzleTapAndMove::DeactivateOnEnter() {
  Debug::Log("Deactivating " + gameObject()->name);
  onEnterActive = false;
  ClearState();
}

void PuzzleTapAndMove::OnPointerEnter(PointerEventData& e) {
  if (!onEnterActive) return;
  Debug::Log("On pointer enter " + gameObject()->name);
  OnPointerDown(e);
}

void PuzzleTapAndMove::OnPointerUp(PointerEventData& e) {
  Debug::Log("Deactivating in up " + gameObject()->name);
  DeactivateOnEnter();
  TapAndMove::OnPointerUp(e);
}

void PuzzleTapAndMove::OnPointerExit(PointerEventData& e) {
  Debug::Log("On pointer exit " + gameObject()->name);
  // With exits unused, a finger that outruns the piece does not drop it.
  if (!usePointerExit) return;
  DeactivateOnEnter();
  TapAndMove::OnPointerExit(e);
}

void PuzzleTapAndMove::LateUpdate() {
  // A handed-over drag never sees its release: that goes to the tray, which took the press.
  if (onEnterActive && !AnyFingerDown()) {
    Debug::Log("Deactivating in update " + gameObject()->name);
    DeactivateOnEnter();
  }
  TapAndMove::LateUpdate();
}

void PuzzleTapAndMove::Describe(Fields<PuzzleTapAndMove> f) {
  TapAndMove::Describe(f);
  f("onEnterActive", &PuzzleTapAndMove::onEnterActive);
}

// ---- PuzzleFieldReciver ----

bool PuzzleFieldReciver::CheckTargetInRange(GameObject& target) {
  // Sideways position plays no part. At y 2 with radius 3, pieces from y -1 to 5 are on the board,
  // both edges included.
  return std::fabs(target.transform()->position().y - transform()->position().y) <= radius;
}

void PuzzleFieldReciver::Update() {
  // New entries start as outside, so a piece that begins on the board is reported at the first
  // update.
  completes.resize(targets.size(), false);
  for (size_t i = 0; i < targets.size(); ++i) {
    GameObject* piece = targets[i].get();
    if (!piece) continue;
    const bool inRange = CheckTargetInRange(*piece);
    if (inRange && !completes[i]) {
      onComplete.Invoke();  // every piece that joins the board, while the band's own flag stays
      completes[i] = true;
      // The parent changes before the event, whose listener lays out the tray and must no longer
      // find the piece below it.
      if (changeParent) piece->transform()->SetParent(transform(), true);
      onTargetAcquire.Invoke(piece);
    } else if (!inRange && completes[i]) {
      onTargetLost.Invoke(piece);
      completes[i] = false;
    }
  }
  MultyReciverOr::Update();  // completes the band once, at the first piece on the board
}

// ---- PuzzleReturnReciver ----

void PuzzleReturnReciver::SetComplete() {
  Reciver::SetComplete();
  target = nullptr;
  Reset();
}
