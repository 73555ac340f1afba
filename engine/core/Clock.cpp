/*
 * Answers from the system clock, or from a stored time and offset once SetFixed has run, until
 * UseSystem switches back.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

int64_t Clock::UtcNowMicros() {
  if (fixed_) return fixedMicros_;
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::LocalOffsetMinutes() {
  if (fixed_) return fixedOffset_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included: 3600 becomes 60.
  return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::SetFixed(int64_t utcMicros, int offsetMinutes) {
  fixed_ = true;
  fixedMicros_ = utcMicros;
  fixedOffset_ = offsetMinutes;
}

void Clock::Advance(int64_t micros) {
  // Has no effect while the system clock is in use.
  if (fixed_) fixedMicros_ += micros;
}

void Clock::UseSystem() { fixed_ = false; }
