/*
 * Copies the frame's touches into fingers and raises events from them: downs first, then one
 * gesture with the fingers still held, then ups. The measures that listeners call on the gesture
 * work on its finger list alone and keep nothing between frames. A frame in which the last finger
 * lifts has an up but no gesture.
 */
#include "engine/input/Gestures.h"

#include <cmath>

#include "engine/core/World.h"

namespace {
// Measures of movement leave out fingers that went down this frame: they have no last position.
std::vector<const GestureFinger*> Steady(const std::vector<GestureFinger>& fingers) {
  // The pointers lead into the given vector, so they hold only while it is unchanged.
  std::vector<const GestureFinger*> out;
  for (const auto& f : fingers)
    if (!f.down) out.push_back(&f);
  return out;
}
Vector2 Center(const std::vector<const GestureFinger*>& fingers, bool last) {
  Vector2 sum;
  for (const auto* f : fingers) sum += last ? f->lastScreenPosition : f->screenPosition;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}
}  // namespace

Vector2 GestureFingers::ScreenCenter() const {
  Vector2 sum;
  for (const auto& f : fingers) sum += f.screenPosition;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

Vector2 GestureFingers::LastScreenCenter() const {
  Vector2 sum;
  for (const auto& f : fingers) sum += f.lastScreenPosition;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// A new finger does not dilute the movement: if one finger moves 10 pixels while another lands,
// this gives 10, where the difference of the two centres gives 5.
Vector2 GestureFingers::ScreenDelta() const {
  auto steady = Steady(fingers);
  return Center(steady, false) - Center(steady, true);
}

float GestureFingers::PinchScale() const {
  auto steady = Steady(fingers);
  if (steady.size() < 2) return 1.0f;
  Vector2 now = Center(steady, false), last = Center(steady, true);
  float d = 0, l = 0;
  for (const auto* f : steady) {
    d += Vector2::Distance(f->screenPosition, now);
    l += Vector2::Distance(f->lastScreenPosition, last);
  }
  // Two fingers 100 pixels apart that spread to 150 give (75 + 75) / (50 + 50) = 1.5. A zero sum
  // on either side gives 1, so the scale is never zero or infinite.
  return l > 0 && d > 0 ? d / l : 1.0f;
}

float GestureFingers::TwistDegrees() const {
  auto steady = Steady(fingers);
  if (steady.size() < 2) return 0.0f;
  Vector2 now = Center(steady, false), last = Center(steady, true);
  float total = 0;
  for (const auto* f : steady) {
    Vector2 a = f->lastScreenPosition - last, b = f->screenPosition - now;
    // Within a thousandth of a pixel of the centre a finger has no usable direction.
    if (a.sqrMagnitude() < 1e-6f || b.sqrMagnitude() < 1e-6f) continue;
    total += Vector2::SignedAngle(a, b);
  }
  return total / static_cast<float>(steady.size());
}

Gestures& Gestures::Get() {
  World& world = World::Current();
  if (auto* system = world.GetSystem<Gestures>()) return *system;
  return *world.AddSystem(std::make_unique<Gestures>());
}

void Gestures::EventSystemStep() {
  GestureFingers frame;
  for (const Touch& t : Input::touches()) {
    GestureFinger f;
    f.index = t.fingerId;
    f.screenPosition = t.position;
    f.lastScreenPosition = t.position - t.deltaPosition;
    f.startScreenPosition = t.startPosition;
    f.down = t.phase == TouchPhase::Began;
    f.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Whatever delta the touch carries, a new finger starts with no movement.
    if (f.down) f.lastScreenPosition = f.screenPosition;
    frame.fingers.push_back(f);
  }
  for (const auto& f : frame.fingers)
    if (f.down) onFingerDown.Invoke(f);
  // The gesture of the frame uses the fingers still on the glass.
  GestureFingers held;
  for (const auto& f : frame.fingers)
    if (!f.up) held.fingers.push_back(f);
  if (!held.empty()) onGesture.Invoke(held);
  for (const auto& f : frame.fingers)
    if (f.up) onFingerUp.Invoke(f);
}
