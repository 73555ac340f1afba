/*
 * Does the calendar and saturating arithmetic behind TimeSpan and DateTime. Calendar parts are not
 * stored: they are worked out on request by turning ticks into a day number and handing that to
 * chrono. Spans given as a double pass through Interval, which rounds them to whole milliseconds.
 * Sums are checked for overflow before or while they are made, so a result stops at a limit and
 * does not wrap.
 */
#include "foundation/DateTime.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the epoch of chrono's sys_days.
constexpr int64_t kDaysToUnixEpoch = 719'162;
// The largest millisecond count whose product with TicksPerMillisecond still fits in 64 bits.
constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

// Expects ticks of zero or more, which DateTime guarantees by clamping; tick 0 becomes day -719162
// for chrono, which is 0001-01-01.
chr::year_month_day Civil(int64_t ticks) {
  return chr::year_month_day{chr::sys_days{chr::days{ticks / TimeSpan::TicksPerDay - kDaysToUnixEpoch}}};
}

int64_t DayNumber(const chr::year_month_day& date) {
  return chr::sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
}

// Milliseconds of `value * scale`, rounded with midpoints away from zero; nullopt when not
// finite or beyond what a span holds.
std::optional<int64_t> Milliseconds(double value, double scale) {
  // The cast below truncates toward zero, so half a unit is added away from zero first: 2.5
  // becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
  const double ms = value * scale + (value >= 0 ? 0.5 : -0.5);
  if (!std::isfinite(ms) || ms >= kMaxMilliseconds || ms <= -kMaxMilliseconds) return std::nullopt;
  return static_cast<int64_t>(ms);
}

TimeSpan Interval(double value, double scale) {
  // NaN has no sign to choose a limit by, so it gives an empty span; infinities and oversized
  // values fall through to the last line and take the limit on their side.
  if (std::isnan(value)) return TimeSpan::Zero();
  if (auto ms = Milliseconds(value, scale)) return TimeSpan(*ms * TimeSpan::TicksPerMillisecond);
  return value > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

int64_t LocalOffsetTicks() { return Clock::LocalOffsetMinutes() * TimeSpan::TicksPerMinute; }

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  int64_t sum;
  // A sum can only overflow when both operands have the same sign, so the sign of b alone tells
  // which limit was passed.
  if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) return b.ticks_ > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
  return TimeSpan(sum);
}

// INT64_MIN has no positive counterpart in 64 bits, so its negation stops at the maximum, one tick
// short.
TimeSpan operator-(TimeSpan a) { return a.ticks_ == INT64_MIN ? TimeSpan::MaxValue() : TimeSpan(-a.ticks_); }

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t difference;
  if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference))
    return b.ticks_ < 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
  return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    Debug::LogError("DateTime: no such date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                    std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                    std::to_string(second));
    // ticks_ keeps its default of 0, while the kind passed in stays set.
    return;
  }
  ticks_ = DayNumber(date) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
  // The clock counts microseconds and a tick is 100 ns, hence the factor of 10.
  return DateTime(UnixEpochTicks + Clock::UtcNowMicros() * 10, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return DateTime(UnixEpochTicks + Clock::UtcNowMicros() * 10 + LocalOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }

int DateTime::DayOfYear() const {
  const chr::year_month_day newYear{Civil(ticks_).year(), chr::January, chr::day{1}};
  // The difference of day numbers is 0 on January 1, so one is added: February 1 is 31 days later
  // and gives 32.
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DayNumber(newYear)) + 1;
}

DayOfWeek DateTime::GetDayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  const int64_t delta = span.Ticks();
  // Both tests compare the span with the room left on that side, so the sum is only formed once it
  // is known to fit.
  if (delta > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
  if (delta < -ticks_) return DateTime(0, kind_);
  return DateTime(ticks_ + delta, kind_);
}

std::optional<DateTime> DateTime::TryAddSeconds(double seconds) const {
  const std::optional<int64_t> ms = Milliseconds(seconds, 1000.0);
  // The room left is compared in whole milliseconds, rounded down: with 15,000 ticks to spare, 1
  // ms is accepted and 2 ms refused.
  if (!ms || *ms > (MaxTicks - ticks_) / TimeSpan::TicksPerMillisecond || *ms < -ticks_ / TimeSpan::TicksPerMillisecond)
    return std::nullopt;
  return DateTime(ticks_ + *ms * TimeSpan::TicksPerMillisecond, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is local minus UTC, so it is subtracted here and added in ToLocalTime: at +120
  // minutes, 12:00 local becomes 10:00 UTC.
  return DateTime(ticks_ - LocalOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + LocalOffsetTicks(), DateTimeKind::Local);
}
