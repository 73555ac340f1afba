/*
 * Follows a finger through dots and lays a line picture for every segment. A dot's `Tap` calls
 * `DotMotor::OnTap`, which checks the move, updates the controller's last and current dots and
 * then calls `NextIndex`. That call counts the segment, closes the rubber band at the new dot and
 * either completes or opens the next segment. The controller's `Update` moves the finger object
 * and restarts the level when the finger lifts too early. The modified controller replaces only
 * the completion test, matching the stroke against closed paths.
 */
#include "minigames/DotLine/DotLineGames.h"

#include <algorithm>
#include <cmath>

#include "components/effects/Lines.h"
#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"

namespace {
bool AnyInputDown() { return Input::GetMouseButton(0) || Input::touchCount() > 0; }

// Having no current level counts as not restarting.
bool LevelRestarting() {
  const BaseLevel* level = logic::CurrentLevel();
  return level && level->restarting;
}

/// Stretches a segment picture (a horizontal bar) from `from` to `to` and shows it.
void LaySegment(RectTransform* rect, Vector3 from, Vector3 to) {
  const Vector3 delta = to - from;
  const float scale = rect->lossyScale().x;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  rect->SetPosition((from + to) * 0.5f);
  rect->SetLocalEulerAngles({0, 0, std::atan2(delta.y, delta.x) * Mathf::Rad2Deg});
  // The size is in the rect's own units, so the world length is divided by its scale. From (0, 0)
  // to (3, 4) at scale 0.5, the length 5 becomes a width of 10, centred on (1.5, 2). A zero scale
  // gives width 0 instead of a division by zero, and the height is kept.
  rect->SetSizeDelta({scale != 0 ? length / scale : 0, rect->sizeDelta().y});
  rect->gameObject()->SetActive(true);
}
}  // namespace

// ---- DotMotor ----

bool DotMotor::IsRed() const {
  // Reads the picture's own active flag, not `state`; a dot without a red picture never counts as
  // red.
  const GameObject* red = redDot.get();
  return red && red->activeSelf();
}

void DotMotor::Start() {
  _dotLineGameController = GetComponentInParent<DotLineGameController>();
  if (Tap* t = tap.get()) t->onComplete.Add(this, &DotMotor::OnTap);
  _needUntap = AnyInputDown();
}

void DotMotor::Update() {
  if (_needUntap && !AnyInputDown()) _needUntap = false;
}

void DotMotor::OnDestroy() {
  // Undoes the subscription made in `Start`, so the tap does not call a destroyed dot.
  if (Tap* t = tap.get()) t->onComplete.Remove(this, &DotMotor::OnTap);
}

bool DotMotor::IsNeighbour(const DotMotor* other) const {
  return std::any_of(nearDotMotors.begin(), nearDotMotors.end(),
                     [other](const Ref<DotMotor>& near) { return near.get() == other; });
}

void DotMotor::OnTap() {
  DotLineGameController* game = _dotLineGameController.get();
  if (!game) return;
  DotMotor* current = game->parentDotMotor.get();
  // Entering the current dot again is harmless: no link is counted and no rule is broken.
  if (current == this) return;
  // The flag is checked again here because a tap can arrive before this dot's `Update` has seen
  // the finger lift.
  if (_needUntap) {
    if (AnyInputDown()) return;
    _needUntap = false;
  }
  // After A then B, the last dot is A and the current one B, so entering A again is a step
  // straight back. After A, B, C the last dot is B, so A is allowed if it is a neighbour of C. The
  // first dot has no current dot to be a neighbour of.
  if (game->lastParentDotMotor.get() == this || (current && !current->IsNeighbour(this))) {
    logic::LevelRestart();
    return;
  }
  if (current) {
    // A segment counts at both of its ends. Either check may ask for a restart, but the rest of
    // this method still runs.
    ++current->linkCount;
    ++linkCount;
    current->CheckLinkCount();
    CheckLinkCount();
  }
  // For the first dot, last and current are the same dot. Both must be set before `NextIndex`,
  // which ends and starts the band at `parentDotMotor`.
  game->lastParentDotMotor = current ? current : this;
  game->parentDotMotor = this;
  game->NextIndex(this);
  // Painted only after `NextIndex`, so the modified controller judges the colours as they were
  // before this entry. The dot that closes a path must therefore have been red already.
  MarkVisited();
}

void DotMotor::MarkVisited() {
  state = true;
  if (GameObject* black = blackDot.get()) black->SetActive(false);
  if (GameObject* red = redDot.get()) red->SetActive(true);
}

void DotMotor::CheckLinkCount() {
  // A dot with three neighbours takes three links; the fourth restarts the level.
  if (linkCount > static_cast<int>(nearDotMotors.size())) logic::LevelRestart();
}

void DotMotor::Describe(Fields<DotMotor> f) {
  f("nearDotMotors", &DotMotor::nearDotMotors);
  f("linkCount", &DotMotor::linkCount);
  f("blackDot", &DotMotor::blackDot);
  f("redDot", &DotMotor::redDot);
  f("tap", &DotMotor::tap);
  f("_needUntap", &DotMotor::_needUntap);
  f("state", &DotMotor::state);
  f("_dotLineGameController", &DotMotor::_dotLineGameController);
  f.method("OnTap", &DotMotor::OnTap);
  f.method("CheckLinkCount", &DotMotor::CheckLinkCount);
}

// ---- DotLineGameController ----

void DotLineGameController::SetDotsEnabled(bool enabled) {
  for (const Ref<DotMotor>& d : dotMotors) {
    DotMotor* dot = d.get();
    if (!dot) continue;
    dot->SetEnabled(enabled);
    if (Tap* t = dot->GetComponent<Tap>()) t->SetEnabled(enabled);
  }
}

void DotLineGameController::Start() {
  _needUntap = AnyInputDown();
  if (_needUntap) SetDotsEnabled(false);
}

void DotLineGameController::Update() {
  if (_needUntap) {
    // While the old finger stays down nothing is tracked, so `_gameStarted` stays false and
    // lifting that finger does not restart the level.
    if (AnyInputDown()) return;
    _needUntap = false;
    SetDotsEnabled(true);
  }
  if (!LevelRestarting()) TrackFinger();
}

void DotLineGameController::TrackFinger() {
  Transform* finger = fingerTransform.get();
  Camera* camera = Camera::main();
  const bool mouse = Input::GetMouseButton(0);
  if (mouse || Input::touchCount() > 0) {
    _gameStarted = true;
    if (!finger || !camera) return;
    Vector3 screen = Input::mousePosition();
    if (!mouse) {
      const Vector2 touch = Input::GetTouch(0).position;
      screen = {touch.x, touch.y, 0};
    }
    // The depth is cleared before the conversion and the local z after it, which keeps the finger
    // object on its parent's plane.
    screen.z = 0;
    finger->SetPosition(camera->ScreenToWorldPoint(screen));
    const Vector3 local = finger->localPosition();
    finger->SetLocalPosition({local.x, local.y, 0});
    return;
  }
  // The cast keeps the comparison signed: an `_indexLine` of -1, when no dot was reached, must
  // count as unfinished. Clearing `_gameStarted` below makes one lift ask for one restart at most.
  if (_gameStarted && _indexLine < static_cast<int>(lines.size())) logic::LevelRestart();
  _gameStarted = false;
}

void DotLineGameController::CloseSegment() {
  DrawLine* band = drawLine.get();
  if (!band) return;
  // The band still starts at the previous dot and still holds that segment's picture, so closing
  // must come before `OpenSegment` replaces both.
  if (DotMotor* current = parentDotMotor.get()) band->toTransform = current->transform();
  band->UpdateLine();
  RectTransform* picture = band->lineRectTransform.get();
  Transform* from = band->fromTransform.get();
  Transform* to = band->toTransform.get();
  if (picture && from && to) LaySegment(picture, from->position(), to->position());
}

void DotLineGameController::OpenSegment() {
  DrawLine* band = drawLine.get();
  if (!band || _indexLine < 0 || _indexLine >= static_cast<int>(lines.size())) return;
  band->lineRectTransform = lines[static_cast<size_t>(_indexLine)];
  if (DotMotor* current = parentDotMotor.get()) band->fromTransform = current->transform();
  band->toTransform = fingerTransform;
  band->UpdateLine();
}

// The first dot brings the index to 0 and only opens a segment. With three pictures, the second
// and third dots each close one and open the next, and the fourth closes the last and completes.
void DotLineGameController::NextIndex(DotMotor* activated) {
  ++_indexLine;
  if (_indexLine >= static_cast<int>(lines.size())) {
    CloseSegment();
    SetComplete();
    return;
  }
  if (_indexLine > 0) CloseSegment();
  OpenSegment();
}

void DotLineGameController::CheckForComplete() { SetComplete(); }

void DotLineGameController::Describe(Fields<DotLineGameController> f) {
  BaseTrigger::Describe(f);
  f("drawLine", &DotLineGameController::drawLine);
  f("lines", &DotLineGameController::lines);
  f("dotMotors", &DotLineGameController::dotMotors);
  f("lastParentDotMotor", &DotLineGameController::lastParentDotMotor);
  f("parentDotMotor", &DotLineGameController::parentDotMotor);
  f("fingerTransform", &DotLineGameController::fingerTransform);
  f("_indexLine", &DotLineGameController::_indexLine);
  f("_gameStarted", &DotLineGameController::_gameStarted);
  f("_needUntap", &DotLineGameController::_needUntap);
  f.method("CheckForComplete", &DotLineGameController::CheckForComplete);
}

// ---- DotLineModifiedGameController ----

void DotLineModifiedGameController::Start() {
  _lastMotorActivated = nullptr;
  _neighborRule = true;
  _possibleVariants.clear();
  // At the start every variant is a candidate; the list holds indexes into
  // `requiredPointsVariants`.
  for (int i = 0; i < static_cast<int>(requiredPointsVariants.size()); ++i) _possibleVariants.push_back(i);
  _firstFrame = true;
  DotLineGameController::Start();
}

void DotLineModifiedGameController::NextIndex(DotMotor* activated) {
  ++_indexLine;
  if (CheckIfComplete(activated)) {
    CloseSegment();
    SetComplete();
    return;
  }
  // Past the figure's length the level is already told to restart: no segment of that index
  // exists, so none is laid.
  if (_indexLine > requiredNumLines) return;
  if (_indexLine > 0) CloseSegment();
  if (_firstFrame) {
    // Puts the loose end on the first dot, so the band opens with no length.
    if (Transform* finger = fingerTransform.get())
      if (DotMotor* start = parentDotMotor.get()) finger->SetPosition(start->transform()->position());
    _firstFrame = false;
  }
  OpenSegment();
}

bool DotLineModifiedGameController::CheckIfComplete(DotMotor* activated) {
  if (_indexLine > requiredNumLines) logic::LevelRestart();
  // Works on a copy because `CheckNeighborRule` erases from `_possibleVariants` during the loop.
  const std::vector<int> variants = _possibleVariants;
  for (int index : variants) CheckNeighborRule(index, activated);
  // Set only after the loop, which compares `activated` with the dot before it.
  _lastMotorActivated = activated;
  // Once no variant fits, the flag stays false until `Start` runs again. The stroke may go on, but
  // it can no longer complete.
  if (_possibleVariants.empty()) _neighborRule = false;
  return _neighborRule && _indexLine == requiredNumLines && SomeVariantAllRed();
}

// Looks at all variants, including those already dropped. A missing dot fails its variant, while a
// variant without points passes.
bool DotLineModifiedGameController::SomeVariantAllRed() const {
  return std::any_of(requiredPointsVariants.begin(), requiredPointsVariants.end(), [](const RequiredPointList& v) {
    return std::all_of(v.requiredPoints.begin(), v.requiredPoints.end(),
                       [](const Ref<DotMotor>& dot) { return dot && dot->IsRed(); });
  });
}

void DotLineModifiedGameController::CheckNeighborRule(int variantIndex, DotMotor* activated) {
  const DotMotor* last = _lastMotorActivated.get();
  // The first dot has no predecessor, so it rules out no variant.
  if (!last) return;
  bool adjacent = false;
  if (variantIndex >= 0 && variantIndex < static_cast<int>(requiredPointsVariants.size())) {
    const std::vector<Ref<DotMotor>>& points = requiredPointsVariants[static_cast<size_t>(variantIndex)].requiredPoints;
    auto find = [&points](const DotMotor* dot) {
      for (size_t i = 0; i < points.size(); ++i)
        if (points[i].get() == dot) return static_cast<int>(i);
      return -1;
    };
    const int a = find(last), b = find(activated), n = static_cast<int>(points.size());
    if (a >= 0 && b >= 0) {
      // On a cycle of 4, going from index 3 to 0 gives |-3 % 4| = 3 = n - 1, so the two are
      // neighbours across the seam; from 0 to 2 gives 2, and the variant is dropped. Both indexes
      // were found, so n is at least 1.
      const int d = std::abs((b - a) % n);  // C++'s remainder takes the sign of b - a
      adjacent = d == 1 || d == n - 1;
    }
  }
  if (!adjacent) std::erase(_possibleVariants, variantIndex);
}

void DotLineModifiedGameController::Describe(Fields<DotLineModifiedGameController> f) {
  DotLineGameController::Describe(f);
  f("requiredNumLines", &DotLineModifiedGameController::requiredNumLines);
  f("requiredPointsVariants", &DotLineModifiedGameController::requiredPointsVariants);
  f("_neighborRule", &DotLineModifiedGameController::_neighborRule);
  f("_lastMotorActivated", &DotLineModifiedGameController::_lastMotorActivated);
  f("_possibleVariants", &DotLineModifiedGameController::_possibleVariants);
  f("_firstFrame", &DotLineModifiedGameController::_firstFrame);
}
