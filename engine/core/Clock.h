#pragma once
// The one wall clock of the game. Everything that needs the date or the time of day reads it
// here, so tests and scripted runs can fix it and advance it deterministically.

#include <cstdint>

class Clock {
 public:
  /// Microseconds since 1970-01-01 00:00 UTC.
  static int64_t UtcNowMicros();
  /// Minutes to add to UTC to get the local time (the system zone, or the fixed one).
  static int LocalOffsetMinutes();

  /// Fixes the clock at `utcMicros` in the zone `offsetMinutes`; it then moves only by Advance.
  static void SetFixed(int64_t utcMicros, int offsetMinutes = 0);
  static void Advance(int64_t micros);
  /// Back to the system clock and zone.
  static void UseSystem();
  static bool IsFixed() { return fixed_; }

 private:
  static inline bool fixed_ = false;
  static inline int64_t fixedMicros_ = 0;
  static inline int fixedOffset_ = 0;
};
