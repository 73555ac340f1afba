/*
 * Samples the pointer each frame and casts the stretch since the last accepted sample as a ray
 * through the 2D physics world. Boxes it hits are counted in `tapCounts`, which shares its indexes
 * with `colliders`, then coloured and tested for the win. `_lastBoxCollider2D` keeps a stroke that
 * stays in one box from counting it again. A second entry, a release or an open widget wipes the
 * line, counts and colours through OnError.
 */
#include "minigames/Waypoint/WaypointGameController.h"

#include <cmath>

#include "components/input/TapAndMove.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "screens/GameWindow.h"

namespace {
// A pointer must travel this far (squared screen pixels) to make a new piece of stroke.
constexpr float kMinStepSqr = 25;
// A stroke this far (squared world units) from its last contact has left the box it was in.
constexpr float kLeaveDistanceSqr = 100;

// Without a camera every point falls on the origin, so TraceTo sees a length of 0 and casts no
// ray.
Vector3 WorldOnCameraPlane(Vector3 screen) {
  Camera* camera = Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{};
}
}  // namespace

void WaypointGameController::Start() {
  tapCounts.assign(colliders.size(), 0);
  _gameWindow = GetComponentInParent<GameWindow>();
}

// The mouse button goes first, then a single finger. Two fingers without the button count as no
// pointer, which ends the stroke.
bool WaypointGameController::PointerPosition(Vector3& screen) {
  if (Input::GetMouseButton(0)) {
    screen = Input::mousePosition();
  } else if (Input::touchCount() == 1) {
    const Vector2 touch = Input::GetTouch(0).position;
    screen = {touch.x, touch.y, 0};
  } else {
    return false;
  }
  screen.z = 0;
  return true;
}

void WaypointGameController::AddPoint(Vector3 screen) {
  Vector3 point = WorldOnCameraPlane(screen);
  // The converted point lies on the camera's own plane, so it is pushed 10 units forward into
  // view.
  if (Camera* camera = Camera::main()) point = point + camera->transform()->forward() * 10;
  _points.push_back(point);
  if (LineRenderer* line = lineRenderer.get()) line->SetPositions(_points);
}

void WaypointGameController::Update() {
  if (GameWindow* window = _gameWindow.get(); window && window->AnyWidgetActive()) {
    OnError();
    return;
  }
  Vector3 pointer;
  if (!PointerPosition(pointer)) {
    // Wipes just once, in the frame the stroke ends; later idle frames find `_gameBegin` false.
    if (_gameBegin) OnError();
    _gameBegin = false;
    return;
  }
  // While this drag is tracked the stroke is paused, not ended: line and counts stay.
  if (TapAndMove* drag = removeLine.get(); drag && drag->isTracking) return;
  if (!_gameBegin) {
    // A new stroke starts at its own position; otherwise the first ray would run from where the
    // previous stroke ended.
    _lastMousePosition = pointer;
    AddPoint(pointer);
  }
  _gameBegin = true;
  // The limit is 5 pixels, squared: a move of (3, 4) gives 25 and is ignored, (6, 0) gives 36 and
  // is traced.
  if ((pointer - _lastMousePosition).sqrMagnitude() > kMinStepSqr) TraceTo(pointer);
  // Tested again because TraceTo may already have taken the pointer as the last position. The
  // distance is then 0 and no second point is added; otherwise the stretch hit nothing and is only
  // drawn.
  if ((pointer - _lastMousePosition).sqrMagnitude() > kMinStepSqr) {
    _lastMousePosition = pointer;
    AddPoint(pointer);
  }
}

void WaypointGameController::TraceTo(Vector3 pointer) {
  const Vector3 from = WorldOnCameraPlane(_lastMousePosition), to = WorldOnCameraPlane(pointer);
  const Vector2 along{to.x - from.x, to.y - from.y};
  const float length = along.magnitude();
  // The length check also keeps the division from running on a zero vector.
  const std::vector<RaycastHit2D> hits =
      length > 0 ? Physics2D::RaycastAll({from.x, from.y}, along / length, length) : std::vector<RaycastHit2D>{};
  const BoxCollider2D* last = _lastBoxCollider2D.get();
  bool touchesLast = false;
  for (const RaycastHit2D& hit : hits) touchesLast = touchesLast || hit.collider == last;
  // More than 10 units from the last contact, with a stretch that misses the last box, means the
  // stroke has left it. Forgetting the box lets a return to it count as a second entry.
  if (last && (to - _contactPoint).sqrMagnitude() > kLeaveDistanceSqr && !touchesLast) {
    _lastMousePosition = pointer;
    AddPoint(pointer);
    _lastBoxCollider2D = nullptr;
    return;
  }
  if (hits.empty()) return;
  for (const RaycastHit2D& hit : hits) {
    // After the loop this holds the last hit, from which the leaving distance above is measured.
    _contactPoint = {hit.point.x, hit.point.y, 0};
    // A collider that is not a box becomes null here, which raises no count.
    AddTapForCollider(dynamic_cast<BoxCollider2D*>(hit.collider));
  }
  _lastMousePosition = pointer;
  AddPoint(pointer);
}

Image* WaypointGameController::PictureOf(size_t box) const {
  const BoxCollider2D* collider = colliders[box].get();
  if (!collider) return nullptr;
  const TapAndMove* drag = removeLine.get();
  // The box that shares its object with `removeLine` shows its picture on its first child, the
  // others on themselves.
  if (drag && drag->gameObject() == collider->gameObject()) {
    Transform* own = collider->transform();
    return own->childCount() > 0 ? own->GetChild(0)->GetComponent<Image>() : nullptr;
  }
  return collider->GetComponent<Image>();
}

Image* WaypointGameController::LastBoxChildPicture() const {
  if (colliders.empty() || !colliders.back()) return nullptr;
  Transform* own = colliders.back()->transform();
  return own->childCount() > 0 ? own->GetChild(0)->GetComponent<Image>() : nullptr;
}

void WaypointGameController::AddTapForCollider(BoxCollider2D* box) {
  // Repeated hits on the box the stroke is in are one entry.
  if (box == _lastBoxCollider2D.get()) return;
  if (tapCounts.size() != colliders.size()) tapCounts.assign(colliders.size(), 0);
  // Counted afresh on each entry, so after the loop it is the number of boxes entered exactly
  // once.
  _completeCount = 0;
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (box && colliders[i].get() == box) {
      _lastBoxCollider2D = box;
      ++tapCounts[i];
    }
    if (tapCounts[i] == 1) {
      if (Image* picture = PictureOf(i)) picture->color = correctColor;
      ++_completeCount;
    } else if (tapCounts[i] > 1) {
      // Returns straight away, since the counts the loop was reading have just been reset.
      OnError();
      return;
    }
  }
  // The win needs all boxes but one: with five boxes, four entered once. If the last box carries
  // `removeLine`, its child picture is the one PictureOf colours, so finding it in `correctColor`
  // means that box was among those entered and the win is withheld.
  const Image* lastPicture = LastBoxChildPicture();
  if (static_cast<int>(colliders.size()) == _completeCount + 1 && !(lastPicture && lastPicture->color == correctColor))
    SetComplete();
}

// Serves as the general reset as well as the answer to a wrong move; `_gameBegin` is left to the
// caller.
void WaypointGameController::OnError() {
  _points.clear();
  if (LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
  _completeCount = 0;
  tapCounts.assign(colliders.size(), 0);
  // More than looks: the win test reads a picture's colour, so a leftover `correctColor` could
  // block the next win.
  for (size_t i = 0; i < colliders.size(); ++i)
    if (Image* picture = PictureOf(i)) picture->color = originalColor;
}

void WaypointGameController::Describe(Fields<WaypointGameController> f) {
  BaseTrigger::Describe(f);
  f("originalColor", &WaypointGameController::originalColor);
  f("correctColor", &WaypointGameController::correctColor);
  f("lineRenderer", &WaypointGameController::lineRenderer);
  f("removeLine", &WaypointGameController::removeLine);
  f("colliders", &WaypointGameController::colliders);
  f("tapCounts", &WaypointGameController::tapCounts);
  f("_gameBegin", &WaypointGameController::_gameBegin);
  f("_completeCount", &WaypointGameController::_completeCount);
  f("_lastMousePosition", &WaypointGameController::_lastMousePosition);
  f("_lastBoxCollider2D", &WaypointGameController::_lastBoxCollider2D);
  f("_contactPoint", &WaypointGameController::_contactPoint);
  f("_points", &WaypointGameController::_points);
  f("_gameWindow", &WaypointGameController::_gameWindow);
  f.method("OnError", &WaypointGameController::OnError);
}
