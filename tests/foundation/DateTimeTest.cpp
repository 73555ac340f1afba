/*
 * Checks dates and spans against known values: calendar parts, rounding, limits, and the
 * conversions to stored text, countdown text and Unix time. Most tests are pure arithmetic. Those
 * that set the process-wide Clock use a fixture that puts the system clock back. Comparing two
 * dates ignores their kind, so kinds are checked separately wherever they matter.
 */
#include "foundation/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/NumberText.h"

namespace {

// A fixed clock would otherwise carry over into later tests; TearDown runs even after a failed
// assertion.
class WithFixedClock : public testing::Test {
 protected:
  void TearDown() override { Clock::UseSystem(); }
};

}  // namespace

TEST(DateTime, CalendarComponents) {
  struct Case {
    DateTime date;
    int year, month, day, dayOfYear;
    DayOfWeek weekday;
  };
  // The rows sit around the leap year rule: 1900 divides by 100 but not by 400 and has no leap
  // day, while 2000 has one. So day 60 is 1 March in 1900 (31 + 28 + 1) but 29 February in 2000
  // (31 + 29).
  const Case cases[] = {
      {DateTime::MinValue(), 1, 1, 1, 1, DayOfWeek::Monday},
      {DateTime(DateTime::UnixEpochTicks), 1970, 1, 1, 1, DayOfWeek::Thursday},
      {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},  // 1900 has no 29 February
      {DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
      {DateTime(2020, 12, 31, 23, 59, 59), 2020, 12, 31, 366, DayOfWeek::Thursday},
      {DateTime(3000, 12, 31), 3000, 12, 31, 365, DayOfWeek::Wednesday},
      {DateTime::MaxValue(), 9999, 12, 31, 365, DayOfWeek::Friday},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.Year(), c.year);
    EXPECT_EQ(c.date.Month(), c.month) << c.year;
    EXPECT_EQ(c.date.Day(), c.day) << c.year;
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.year;
    EXPECT_EQ(c.date.GetDayOfWeek(), c.weekday) << c.year;
  }
  // The maximum is the last tick of year 9999, so its time of day is one tick short of a full day.
  const DateTime end = DateTime::MaxValue();
  EXPECT_EQ(end.Hour(), 23);
  EXPECT_EQ(end.Minute(), 59);
  EXPECT_EQ(end.Second(), 59);
  EXPECT_EQ(end.Millisecond(), 999);
  EXPECT_EQ(end.Date(), DateTime(9999, 12, 31));
  EXPECT_EQ(end.TimeOfDay(), TimeSpan(TimeSpan::TicksPerDay - 1));
}

TEST(DateTime, ImpossibleDatesAreLoggedAndGiveTheMinimum) {
  // Each maker breaks one range: day, month, hour, year. The unary plus turns each lambda into a
  // plain function pointer; without it the list would mix different types and not compile.
  for (auto make : {+[] { return DateTime(2019, 2, 29); }, +[] { return DateTime(2020, 13, 1); },
                    +[] { return DateTime(2020, 1, 1, 24, 0, 0); }, +[] { return DateTime(0, 1, 1); }}) {
    // A new capture for each case, made before the date, so exactly one error belongs to it.
    LogCapture log;
    EXPECT_EQ(make(), DateTime::MinValue());
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  }
}

TEST_F(WithFixedClock, NowIsTheClockInItsZone) {
  // 2021-06-15 22:34:56.789 UTC; the local zone is three hours ahead, so it is already the 16th.
  Clock::SetFixed(1623796496789000, 180);
  // The clock takes microseconds and a zone offset in minutes: 180 moves 22:34 to 01:34 the next
  // day.
  const DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime(2021, 6, 15, 22, 34, 56).AddMilliseconds(789));
  const DateTime local = DateTime::Now();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(2021, 6, 16, 1, 34, 56).AddMilliseconds(789));
  // Today follows the local date, the 16th, while it is still the 15th in UTC.
  EXPECT_EQ(DateTime::Today(), DateTime(2021, 6, 16));
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime(), local);
  // A date already in UTC must not be shifted a second time.
  EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());

  // A tick is 100 ns, so ten ticks make a microsecond, the unit Advance takes.
  Clock::Advance(TimeSpan::TicksPerHour / 10);  // one hour in microseconds
  EXPECT_EQ(DateTime::Now() - local, TimeSpan(1, 0, 0));
}

TEST(DateTime, SpansFromDoublesRoundToTheMillisecond) {
  const DateTime start(2020, 1, 1);
  // 0.4 ms is dropped, while half a millisecond rounds away from zero in both directions.
  EXPECT_EQ(start.AddSeconds(0.0004), start);
  EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::TicksPerMillisecond));
  EXPECT_EQ(start.AddSeconds(-0.0005), start.AddTicks(-TimeSpan::TicksPerMillisecond));
  const TimeSpan t = TimeSpan::FromSeconds(-90.5);
  // Each part of a negative span carries the sign: -90.5 s is -1 min, -30 s and -500 ms.
  EXPECT_EQ(t.Minutes(), -1);
  EXPECT_EQ(t.Seconds(), -30);
  EXPECT_EQ(t.Milliseconds(), -500);
  EXPECT_DOUBLE_EQ(t.TotalSeconds(), -90.5);
  const TimeSpan long_ = TimeSpan(1, 2, 3, 4);
  EXPECT_EQ(long_.Days(), 1);
  EXPECT_EQ(long_.Hours(), 2);
  EXPECT_EQ(long_.Minutes(), 3);
  EXPECT_EQ(long_.Seconds(), 4);
  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
}

// Results beyond the range stop at the nearest end instead of wrapping round.
TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue() - TimeSpan::MaxValue(), DateTime::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  // The lowest 64-bit value has no positive counterpart, so negating it has to be handled apart.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());

  // Unlike the Add methods, TryAddSeconds does not clamp: a result outside the calendar, or a NaN,
  // gives an empty optional.
  EXPECT_FALSE(DateTime::MinValue().TryAddSeconds(-0.001));
  EXPECT_FALSE(DateTime::MinValue().TryAddSeconds(1e300));
  EXPECT_FALSE(DateTime::MinValue().TryAddSeconds(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(DateTime::MaxValue().TryAddSeconds(0.001));
  EXPECT_EQ(DateTime::MinValue().TryAddSeconds(86400), DateTime(1, 1, 2));
}

// Equal ticks make equal dates whatever their kinds, and both AddDays and Date pass the kind on.
TEST(DateTime, KindIsCarriedButNotCompared) {
  const DateTime utc(DateTime::UnixEpochTicks, DateTimeKind::Utc);
  const DateTime local(DateTime::UnixEpochTicks, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_EQ(local.AddDays(1).Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
  EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(DateTime, StoredAsSecondsSinceTheMinimumDate) {
  // The profile keeps a date as the double text of its seconds since 0001-01-01 and reads it
  // back to the millisecond.
  struct Case {
    DateTime date;
    const char* text;
  };
  // 2020-01-01 is 737424 days after the minimum, times 86400 seconds. Doubles of this size lie
  // about 0.008 ms apart, so a millisecond survives the text, but .123 is not exact and needs the
  // rounding on the way back.
  const Case cases[] = {
      {DateTime(2020, 1, 1), "63713433600"},
      {DateTime(2020, 1, 1).AddMilliseconds(123), "63713433600.123"},
      {DateTime(3000, 12, 31), "94670726400"},
      {DateTime::MinValue(), "0"},
  };
  for (const Case& c : cases) {
    const std::string text = NumberText::ToString(DateTimeExtensions::TotalSeconds(c.date));
    EXPECT_EQ(text, c.text);
    std::optional<double> seconds = NumberText::Parse<double>(text);
    ASSERT_TRUE(seconds);
    EXPECT_EQ(DateTime::MinValue().TryAddSeconds(*seconds), c.date) << c.text;
  }
}

TEST(DateTimeExtensions, CountdownTexts) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Hours appear from 3600 seconds and days from 86400, each tried on both sides of its limit.
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  const Case cases[] = {
      {0, "00:00"},          {59, "00:59"},           {3599, "59:59"},
      {3600, "01:00:00"},    {86399, "23:59:59"},     {86400, "1 DAYS 00:00:00"},
      {90061, "1 DAYS 01:01:01"}, {100 * 86400 + 5, "100 DAYS 00:00:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::TimeSpanToString(c.seconds), c.text);
  EXPECT_EQ(DateTimeExtensions::TimeSpanToString(TimeSpan(1, 1, 1, 1)), "1 DAYS 01:01:01");
}

TEST_F(WithFixedClock, UnixTimeIgnoresTheKind) {
  Clock::SetFixed(0, 600);  // a zone that ToUnixTime must not apply
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 10, DateTimeKind::Utc)), 10);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 10, DateTimeKind::Local)), 10);
  // Half a second before the epoch gives 0, not -1, so the result is not rounded down.
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 59).AddMilliseconds(500)), 0);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 59)), -1);

  const DateTime back = DateTimeExtensions::FromUnixTime(1577836800);
  EXPECT_EQ(back, DateTime(2020, 1, 1));
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  // So many seconds cannot be held as ticks; the result stops at the maximum date.
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(DateTime(1, 1, 2, 0, 0, 1)), 86401.0);
}
