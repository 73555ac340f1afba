#pragma once
// Keyframed clips: float curves and frame tracks bound to properties of objects below the
// animated root (by "Child/Grandchild" path, "" for the root itself).
//
// Float properties built in: localPosition.x/y/z, localEulerAngles.x/y/z (degrees),
// localScale.x/y/z, and active (above 0.5 is active). Frame tracks set a property to the value
// of the last key at or before the time (a sprite name, say): the frame animation of sprites.
// Other engine folders add their properties (a renderer's colour, its sprite) by name through
// AnimatedProperties; an unknown property is logged once and skipped.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/data/SettingsAsset.h"

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };
constexpr auto EnumNames(WrapMode) {
  return std::array{std::pair{WrapMode::Once, "Once"}, std::pair{WrapMode::Loop, "Loop"},
                    std::pair{WrapMode::PingPong, "PingPong"}, std::pair{WrapMode::ClampForever, "ClampForever"}};
}

struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
  static void Describe(Fields<CurveBinding> f) {
    f("path", &CurveBinding::path)("property", &CurveBinding::property)("curve", &CurveBinding::curve);
  }
};

struct FrameKey {
  float time = 0;
  std::string value;
  static void Describe(Fields<FrameKey> f) { f("time", &FrameKey::time)("value", &FrameKey::value); }
};

struct FrameBinding {
  std::string path;
  std::string property;
  std::vector<FrameKey> keys;  // sorted by time
  static void Describe(Fields<FrameBinding> f) {
    f("path", &FrameBinding::path)("property", &FrameBinding::property)("keys", &FrameBinding::keys);
  }
};

/// A clip asset (.json under the asset roots), or one made in code.
class AnimationClip : public SettingsAsset {
 public:
  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<CurveBinding> curves;
  std::vector<FrameBinding> frames;

  /// Seconds: the latest key of any binding.
  float length() const;
  /// The clip's own time for `time` seconds of playing, after its wrap mode.
  float WrapTime(float time) const;
  /// Sets every bound property to its value at `time` (wrapped by the clip's mode).
  void SampleAnimation(GameObject* root, float time) const;

  static void Describe(Fields<AnimationClip> f) {
    f("name", &AnimationClip::name)("wrapMode", &AnimationClip::wrapMode)("curves", &AnimationClip::curves);
    f("frames", &AnimationClip::frames);
  }
};

/// Properties that clips can drive, by name. Register at start-up, before clips play.
class AnimatedProperties {
 public:
  using FloatSetter = std::function<void(GameObject*, float)>;
  using FrameSetter = std::function<void(GameObject*, const std::string&)>;
  static void RegisterFloat(std::string property, FloatSetter setter);
  static void RegisterFrame(std::string property, FrameSetter setter);
  static const FloatSetter* FindFloat(std::string_view property);
  static const FrameSetter* FindFrame(std::string_view property);
};
