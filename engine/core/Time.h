#pragma once
// Frame time, set by the world at the start of every frame. Seconds throughout.
// Inside FixedUpdate, deltaTime reads fixedDeltaTime.

#include <cstdint>

class Time {
 public:
  static inline float deltaTime = 0.0f;          // scaled by timeScale
  static inline float unscaledDeltaTime = 0.0f;
  static inline float time = 0.0f;               // scaled seconds since the world began
  static inline float unscaledTime = 0.0f;
  static inline float realtimeSinceStartup = 0.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0.0f;
  static inline float timeScale = 1.0f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // caps the fixed steps one frame may run
  static inline int64_t frameCount = 0;                 // 1 during the first frame
  static inline int targetFrameRate = -1;               // -1: as fast as the display allows
  static inline bool inFixedTimeStep = false;
  static inline double timeAsDouble = 0.0;  // the exact clocks behind time and realtimeSinceStartup
  static inline double realtimeSinceStartupAsDouble = 0.0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    targetFrameRate = -1;
    inFixedTimeStep = false;
    timeAsDouble = realtimeSinceStartupAsDouble = 0.0;
  }
};
