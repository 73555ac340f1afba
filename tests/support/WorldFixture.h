#pragma once
// A fresh headless world per test, stepped with a fixed 1/60 s frame, and a call log that
// recording components write to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

class WorldFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kDt);
  }
  World world;
};

/// Calls recorded as "name.Hook", in order.
inline std::vector<std::string>& CallLog() {
  static std::vector<std::string> log;
  return log;
}

/// Records every lifecycle call into CallLog().
class Recorder : public Behaviour {
 public:
  std::string tag() const { return gameObject()->name; }
  void Awake() override { CallLog().push_back(tag() + ".Awake"); }
  void OnEnable() override { CallLog().push_back(tag() + ".OnEnable"); }
  void Start() override { CallLog().push_back(tag() + ".Start"); }
  void Update() override { CallLog().push_back(tag() + ".Update"); }
  void LateUpdate() override { CallLog().push_back(tag() + ".LateUpdate"); }
  void OnDisable() override { CallLog().push_back(tag() + ".OnDisable"); }
  void OnDestroy() override { CallLog().push_back(tag() + ".OnDestroy"); }
};
