/*
 * Compares the texts made by Format and FormatArgs with literal expectations: number pictures,
 * standard specifiers, default texts of plain arguments, brace escapes, alignment and faulty
 * formats. In the number table the Format calls run while the table is built, so the loop after it
 * merely compares. The last two tests work through LogCapture, because a faulty format still
 * returns a text and reports its fault as a warning in the log.
 */
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"

TEST(Format, PadsAndRoundsNumbers) {
  struct Case {
    std::string text, expected;
  };
  // Halves go away from zero, so 2.5 under "0" gives 3 and -2.5 gives -3. The sign follows the
  // rounded value: -0.004 at two places shows 0.00. A sign that is kept stands ahead of the
  // padding, so -5 under 0000 gives -0005.
  const Case cases[] = {
      {Format("Level{0:0000}", 7), "Level0007"},
      {Format("Level{0:0000}", 12345), "Level12345"},  // more digits than places
      {Format("Level{0:0000}", -5), "Level-0005"},
      {Format("{0:00}:{1:00}", 5, 9), "05:09"},
      {Format("{0:00}", -5), "-05"},
      {Format("{0:00}", int64_t{1} << 40), "1099511627776"},
      {Format("{0:0.00}", 3.14159), "3.14"},
      {Format("{0:0.00}", 2.5f), "2.50"},
      {Format("{0:0.00}", 7), "7.00"},
      {Format("{0:0.00}", 0.005), "0.01"},
      {Format("{0:0.00}", -0.004), "0.00"},      // no sign on a zero that is shown
      {Format("{0:0.00}", 1.005), "1.01"},       // rounded from 15 digits, not from the binary value
      {Format("{0:0}", 2.5), "3"},
      {Format("{0:0}", -2.5), "-3"},
      {Format("{0:0.0}", 0.05f), "0.1"},
      {Format("{0:0.##}", 5.0), "5"},
      {Format("{0:0.0#}", 1.25), "1.25"},
      {Format("{0:0.0#}", 1.2), "1.2"},
      {Format("{0:#.##}", 0.5), ".5"},
      {Format("{0:#}", 0), ""},
      {Format("{0:00-00}", 1234), "12-34"},
      {Format("{0:'#'0}", 5), "#5"},
      {Format("{0:\\#0}", 5), "#5"},
      {Format("{0:.00}", 12.5), "12.50"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:F1}", 2.25), "2.3"},
      {Format("{0:F}", 2.0f), "2.00"},
      {Format("{0:F0}", 0.4), "0"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N2}", -1234.5), "-1,234.50"},
      {Format("{0:G3}", 12345), "1.23E+04"},
      {Format("{0:G}", 0.1f), "0.1"},
      {Format("{0:0.00}", std::numeric_limits<double>::infinity()), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Format, PlainArgumentsUseTheInvariantTexts) {
  EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 0.1, true, false), "0.1 0.1 True False");
  EXPECT_EQ(Format("{0}", 12345678.0f), "1.234568E+07");
  // The two extremes show that 64-bit arguments keep all their digits and their signedness.
  EXPECT_EQ(Format("{0}|{1}", std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()),
            "-9223372036854775808|18446744073709551615");
  EXPECT_EQ(Format("{0}{1}{2}", "a", std::string("b"), std::string_view("c")), "abc");
  EXPECT_EQ(Format("{1}{0}{1}", "x", 2), "2x2");
  EXPECT_EQ(Format("{0:00} {1:0.0}", "ab", true), "ab True");  // formats apply to numbers only
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, EscapesAlignmentAndBracesInArguments) {
  EXPECT_EQ(Format("{{0}}", 5), "{0}");
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
  // One pass: an argument's braces are text, never items.
  EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
  EXPECT_EQ(Format("{0}", "{{0}}"), "{{0}}");
  // A positive width pads on the left, a negative one on the right. It applies after the number
  // format: 7 becomes 07, then one space brings it to three characters. A longer text is not cut.
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  EXPECT_EQ(Format("[{0,3:00}]", 7), "[ 07]");
  EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
}

TEST(Format, RunTimeArgumentLists) {
  const std::string name = "O'Brien";
  const std::vector<FormatArg> args = {FormatArg(3), FormatArg(name)};
  EXPECT_EQ(FormatArgs("{0}: {1}", args), "3: O'Brien");
}

TEST(Format, FaultyFormatsAreCopiedAndLoggedOnce) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // Two arguments, 1 and 1234.5, for every case.
  const Case cases[] = {
      {"Score {0", "Score {0"},
      {"{0 of {1}", "{0 of 1234.5"},
      {"x}y{0}", "x}y1"},
      {"{5} left", "{5} left"},
      {"{a}", "{a}"},
      {"{}", "{}"},
      {"{-1}", "{-1}"},
      {"{0,}", "{0,}"},
      {"{99999999999}", "{99999999999}"},
      {"{0,999999999}", "{0,999999999}"},
      {"{0:P}", "1"},              // unsupported: the plain number
      {"{1:D2}", "1234.5"},        // D needs an integer
      {"{1:#,#}", "1234.5"},
      {"{1:0.0E+0}", "1234.5"},
      {"{1:0;-0}", "1234.5"},
      {"{0:0%}", "1"},
  };
  for (const Case& c : cases) {
    // A capture per case keeps the warning counts of the formats apart.
    LogCapture log;
    EXPECT_EQ(Format(c.format, 1, 1234.5), c.expected) << c.format;
    // The repeated call must give the same text but add no second warning.
    EXPECT_EQ(Format(c.format, 1, 1234.5), c.expected) << c.format;
    // The assertion ends the test on an empty log, since the message below indexes the first line.
    ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u) << c.format;
    EXPECT_TRUE(log.Contains(c.format)) << log.Lines()[0];
  }
}

TEST(Format, GoodFormatsLogNothing) {
  LogCapture log;
  // The result is dropped on purpose; only the silence of the log matters here.
  Format("{0:0000} {1:00} {2:0.00} {{x}} {0,4}", 1, 2, 3.0);
  EXPECT_TRUE(log.entries().empty());
}
