/*
 * Poses a subtree from a clip: the time is wrapped once, then the float curves are evaluated, then
 * the frame tracks. Transform channels are gathered per object and written after the curve loop,
 * while active and registered properties are set during it. Registered setters are looked up by
 * name in two process-wide maps.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {
// Built on the first call, so a registration made during static initialisation finds a ready map.
std::map<std::string, AnimatedProperties::FloatSetter, std::less<>>& Floats() {
  static std::map<std::string, AnimatedProperties::FloatSetter, std::less<>> map;
  return map;
}
std::map<std::string, AnimatedProperties::FrameSetter, std::less<>>& Frames() {
  static std::map<std::string, AnimatedProperties::FrameSetter, std::less<>> map;
  return map;
}

// Null when nothing lies at the path; callers then skip the binding without a warning.
GameObject* Resolve(GameObject* root, const std::string& path) {
  if (path.empty()) return root;
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void Unknown(std::string_view property) {
  static std::set<std::string, std::less<>> told;
  if (told.insert(std::string(property)).second)
    Debug::LogWarning(fmt::format("No animated property named '{}'", property));
}

// The transform channels of one object, gathered so that Euler angles are written in one go.
struct TransformChannels {
  std::optional<float> position[3], euler[3], scale[3];
  bool Take(std::string_view property, float v) {
    static constexpr std::string_view axes = "xyz";
    for (auto [prefix, target] : {std::pair{std::string_view("localPosition."), position},
                                  std::pair{std::string_view("localEulerAngles."), euler},
                                  std::pair{std::string_view("localScale."), scale}}) {
      // Exactly one character may follow the prefix: "localScale.y" fills axis 1, while
      // "localScale.w" is refused and goes on to the registered setters.
      if (property.size() == prefix.size() + 1 && property.starts_with(prefix)) {
        size_t axis = axes.find(property.back());
        if (axis == std::string_view::npos) return false;
        target[axis] = v;
        return true;
      }
    }
    return false;
  }
  // Channels without a curve keep the object's current value, so a clip that animates only x
  // leaves y and z alone.
  static Vector3 Merge(Vector3 v, const std::optional<float> (&c)[3]) {
    return {c[0].value_or(v.x), c[1].value_or(v.y), c[2].value_or(v.z)};
  }
  void Apply(Transform* t) const {
    if (position[0] || position[1] || position[2]) t->SetLocalPosition(Merge(t->localPosition(), position));
    if (euler[0] || euler[1] || euler[2]) t->SetLocalEulerAngles(Merge(t->localEulerAngles(), euler));
    if (scale[0] || scale[1] || scale[2]) t->SetLocalScale(Merge(t->localScale(), scale));
  }
};
}  // namespace

void AnimatedProperties::RegisterFloat(std::string property, FloatSetter setter) {
  // Registering a name again replaces its setter.
  Floats()[std::move(property)] = std::move(setter);
}
void AnimatedProperties::RegisterFrame(std::string property, FrameSetter setter) {
  Frames()[std::move(property)] = std::move(setter);
}
const AnimatedProperties::FloatSetter* AnimatedProperties::FindFloat(std::string_view property) {
  auto it = Floats().find(property);
  // Map nodes do not move, so the pointer survives later registrations.
  return it == Floats().end() ? nullptr : &it->second;
}
const AnimatedProperties::FrameSetter* AnimatedProperties::FindFrame(std::string_view property) {
  auto it = Frames().find(property);
  return it == Frames().end() ? nullptr : &it->second;
}

// Reads only the last key of each binding, so keys must be sorted. Time counts from 0: keys at 1
// and 3 give length 3, not 2.
float AnimationClip::length() const {
  float end = 0;
  for (const auto& b : curves)
    if (!b.curve.keys.empty()) end = std::max(end, b.curve.keys.back().time);
  for (const auto& b : frames)
    if (!b.keys.empty()) end = std::max(end, b.keys.back().time);
  return end;
}

// For a length of 2 and a time of 2.5, Loop gives 0.5, PingPong 1.5, and Once and ClampForever
// hold 2.
float AnimationClip::WrapTime(float time) const {
  const float len = length();
  if (len <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop: return Mathf::Repeat(time, len);
    case WrapMode::PingPong: return Mathf::PingPong(time, len);
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
  }
  return Mathf::Clamp(time, 0.0f, len);
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (!root) return;
  const float t = WrapTime(time);
  std::map<GameObject*, TransformChannels> channels;
  for (const CurveBinding& b : curves) {
    GameObject* o = Resolve(root, b.path);
    if (!o) continue;
    const float v = b.curve.Evaluate(t);
    // The lookup creates an entry even when the property is no transform channel; Apply writes
    // nothing for an empty one.
    if (channels[o].Take(b.property, v)) continue;
    if (b.property == "active") o->SetActive(v > 0.5f);
    else if (auto* setter = AnimatedProperties::FindFloat(b.property)) (*setter)(o, v);
    else Unknown(b.property);
  }
  for (auto& [o, c] : channels) c.Apply(o->transform());
  for (const FrameBinding& b : frames) {
    GameObject* o = Resolve(root, b.path);
    if (!o || b.keys.empty()) continue;
    // Finds the first key later than t and steps back one: with keys at 0, 0.5 and 1, a t of 0.5
    // picks the second. Before the first key, the first one is used.
    auto next = std::upper_bound(b.keys.begin(), b.keys.end(), t, [](float x, const FrameKey& k) { return x < k.time; });
    const FrameKey& key = next == b.keys.begin() ? b.keys.front() : *(next - 1);
    if (auto* setter = AnimatedProperties::FindFrame(b.property)) (*setter)(o, key.value);
    else Unknown(b.property);
  }
}
