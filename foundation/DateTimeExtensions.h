#pragma once
// Countdown texts and Unix time.

#include <cstdint>
#include <string>

#include "foundation/DateTime.h"

class DateTimeExtensions {
 public:
  /// 1970-01-01 00:00:00 UTC.
  static constexpr DateTime _epochStart{DateTime::UnixEpochTicks, DateTimeKind::Utc};

  /// TimeSpanToString of that many seconds.
  static std::string TimeSpanToString(int timeSpanInSeconds);
  /// "1 DAYS 01:01:01" with whole days, else "01:00:00" with whole hours, else "00:59".
  /// A negative span has no days or hours and prints its negative minutes and seconds.
  static std::string TimeSpanToString(TimeSpan timeSpan);

  /// _epochStart plus `unixTime` seconds (UTC).
  static DateTime FromUnixTime(int64_t unixTime);
  /// Whole seconds from _epochStart, truncated toward zero. The kind is not converted.
  static int64_t ToUnixTime(DateTime date);
  /// Seconds from DateTime::MinValue() to `date`.
  static double TotalSeconds(DateTime date);
};
