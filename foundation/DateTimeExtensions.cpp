/*
 * Formats spans as countdown text and converts between Unix seconds and DateTime, with _epochStart
 * as the shared zero point.
 */
#include "foundation/DateTimeExtensions.h"

#include "foundation/Format.h"

std::string DateTimeExtensions::TimeSpanToString(int timeSpanInSeconds) {
  return TimeSpanToString(TimeSpan(static_cast<int64_t>(timeSpanInSeconds) * TimeSpan::TicksPerSecond));
}

std::string DateTimeExtensions::TimeSpanToString(TimeSpan t) {
  if (t.Days() > 0) return Format("{0} DAYS {1:00}:{2:00}:{3:00}", t.Days(), t.Hours(), t.Minutes(), t.Seconds());
  // Hours appear only from the first full one: 3599 seconds print as 59:59, 3600 as 01:00:00.
  if (t.Hours() > 0) return Format("{0:00}:{1:00}:{2:00}", t.Hours(), t.Minutes(), t.Seconds());
  return Format("{0:00}:{1:00}", t.Minutes(), t.Seconds());
}

DateTime DateTimeExtensions::FromUnixTime(int64_t unixTime) {
  // Seconds beyond the calendar stop at its ends, as DateTime::Add does.
  constexpr int64_t kMaxSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
  // Checked before the multiplication below, which could otherwise overflow; values within these
  // bounds can still leave the calendar, and AddTicks stops those.
  if (unixTime > kMaxSeconds) return DateTime::MaxValue();
  if (unixTime < -kMaxSeconds) return DateTime::MinValue();
  return _epochStart.AddTicks(unixTime * TimeSpan::TicksPerSecond);
}

int64_t DateTimeExtensions::ToUnixTime(DateTime date) {
  return (date - _epochStart).Ticks() / TimeSpan::TicksPerSecond;
}

double DateTimeExtensions::TotalSeconds(DateTime date) { return (date - DateTime::MinValue()).TotalSeconds(); }
