/*
 * Checks NumberText in both directions: ToString against fixed texts for floats, doubles, integers
 * and bools, and Parse against accepted and refused input. Parse returns an optional, so refusal
 * is an empty result and not an exception or a zero. The last test joins the two by writing,
 * parsing and writing again, with random values and chosen ones.
 */
#include "foundation/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <random>

namespace {

// T is named at the call, and the expected value converts to it. The assertion leaves this helper
// alone, so it guards the dereference while the calling test goes on to its next line.
template <class T>
void ExpectParses(std::string_view text, T expected) {
  std::optional<T> parsed = NumberText::Parse<T>(text);
  ASSERT_TRUE(parsed.has_value()) << '"' << text << '"';
  EXPECT_EQ(*parsed, expected) << '"' << text << '"';
}

}  // namespace

TEST(NumberText, FloatUsesSevenSignificantDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // Plain notation holds from 0.0001 up to seven digits before the point: 1234567 stays plain and
  // 12345678 gets an exponent of at least two digits. In 1.0078125 the eighth digit is an exact 5,
  // so the seventh goes from 2 to 3. Negative zero loses its sign.
  const Case cases[] = {
      {0.1f, "0.1"},
      {12.345678f, "12.34568"},
      {-3.5f, "-3.5"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {1e-05f, "1E-05"},
      {0.00012345f, "0.00012345"},
      {1e10f, "1E+10"},
      {1.9999999f, "2"},            // rounding carries into a new leading digit
      {9999999.0f, "9999999"},
      {1.0078125f, "1.007813"},     // an exact midpoint goes away from zero
      {-1.0078125f, "-1.007813"},
      {16777215.0f, "1.677722E+07"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
}

TEST(NumberText, DoubleUsesFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Fifteen digits before the point still print plainly; 1e15 has sixteen and takes an exponent.
  // The sum 0.1 + 0.2 differs from 0.3 only in the seventeenth digit, so rounding hides it.
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {63713433600.0, "63713433600"},  // 2020-01-01 as seconds since the minimum date
      {63713433600.123, "63713433600.123"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {0.0025, "0.0025"},
      {1e-5, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e100, "1E+100"},
      {0.1 + 0.2, "0.3"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
}

TEST(NumberText, IntegersAndBools) {
  EXPECT_EQ(NumberText::ToString(int32_t{-3}), "-3");
  // The minimum has no positive counterpart in its type, so negating it before writing the digits
  // would overflow.
  EXPECT_EQ(NumberText::ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(NumberText::ToString(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(NumberText::ToString(true), "True");
  EXPECT_EQ(NumberText::ToString(false), "False");
}

TEST(NumberText, ParsesWrittenTextsAndTheirUsualVariants) {
  ExpectParses<float>("12.34568", 12.34568f);
  ExpectParses<float>("1E-05", 1e-05f);
  ExpectParses<float>("1.234568E+07", 1.234568e7f);
  ExpectParses<float>("  -2.5 ", -2.5f);
  ExpectParses<float>("+.5", 0.5f);
  ExpectParses<float>("5.", 5.0f);
  ExpectParses<float>("1e3", 1000.0f);
  ExpectParses<float>("-Infinity", -std::numeric_limits<float>::infinity());
  // A float text out of range still parses: too large gives infinity, too small gives zero.
  // Integers differ, as one past the limit is refused in the test below.
  ExpectParses<float>("1e39", std::numeric_limits<float>::infinity());  // beyond float
  ExpectParses<float>("1e-50", 0.0f);
  ExpectParses<double>("63713433600.123", 63713433600.123);
  ExpectParses<double>("4.94065645841247E-324", std::numeric_limits<double>::denorm_min());
  ExpectParses<double>("infinity", std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(*NumberText::Parse<double>("NaN")));
  ExpectParses<int32_t>(" 42\t", 42);
  ExpectParses<int32_t>("+7", 7);
  ExpectParses<int32_t>("-2147483648", std::numeric_limits<int32_t>::min());
  ExpectParses<int64_t>("9223372036854775807", std::numeric_limits<int64_t>::max());
  ExpectParses<bool>("True", true);
  ExpectParses<bool>(" false ", false);
  ExpectParses<bool>("TRUE", true);
}

TEST(NumberText, RejectsGarbage) {
  // Some of these, such as "0x10", "inf" and "nan(1)", are accepted by the C library's strtod, so
  // a parser that handed the text straight to it would fail here.
  for (const char* text : {"", "  ", "abc", "1.2.3", "1,5", "0x10", "inf", "nan(1)", "--1", "+-1", "-+1", "1e",
                           "12a", "e5", ".", "-", "1 2"}) {
    EXPECT_FALSE(NumberText::Parse<float>(text)) << '"' << text << '"';
    EXPECT_FALSE(NumberText::Parse<double>(text)) << '"' << text << '"';
  }
  // A fraction or an exponent is refused for integers even when the value is whole, as in "1.0"
  // and "1e3". 2147483648 is one above the maximum and -2147483649 one below the minimum.
  for (const char* text : {"", "1.0", "1e3", "2147483648", "-2147483649", "0x1F", "True", "+-3", "4 2"})
    EXPECT_FALSE(NumberText::Parse<int32_t>(text)) << '"' << text << '"';
  EXPECT_FALSE(NumberText::Parse<int64_t>("9223372036854775808"));
  // Bools are read from the two words alone, in upper or lower case; digits and shortened words
  // are refused.
  for (const char* text : {"", "yes", "1", "0", "Truee", "T"}) EXPECT_FALSE(NumberText::Parse<bool>(text)) << text;
}

TEST(NumberText, TextsSurviveAParseAndWriteAgain) {
  // Seven digits do not always bring a float back bit for bit, but the text must be stable,
  // and a float that needs no more than seven digits must come back exactly.
  std::mt19937 random(2024);
  // The generator has a fixed seed, so a failure comes back with the same values on the next run.
  for (int i = 0; i < 2000; ++i) {
    float f;
    const uint32_t bits = static_cast<uint32_t>(random());
    // Random bits reach the whole float range, tiny subnormals included. Patterns for infinity and
    // NaN are skipped, and with them the double check of that round.
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    const std::string text = NumberText::ToString(f);
    std::optional<float> back = NumberText::Parse<float>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(NumberText::ToString(*back), text);

    // The shift leaves 21 bits, so the quotient lies between -1024 and 1024 in steps of 1/1024.
    // That takes at most four digits before the point and ten after it, which fits in fifteen, so
    // the value must come back exactly.
    const double d = static_cast<double>(static_cast<int32_t>(random()) >> 11) / 1024.0;
    EXPECT_EQ(NumberText::Parse<double>(NumberText::ToString(d)), d);
  }
  for (float f : {0.1f, 12.34568f, 1e-05f, 1234567.0f, -0.5f, 3.402823E+38f})
    EXPECT_EQ(NumberText::Parse<float>(NumberText::ToString(f)), f);
}
