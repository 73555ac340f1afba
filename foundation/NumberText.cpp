/*
 * Converts numbers to decimal text and back without using the locale. For output, Digits() turns a
 * finite double into rounded decimal digits with an exponent, and General() lays those out in
 * fixed or exponent form; the floating ToString() overloads only choose the precision. For input,
 * Parse() trims blanks and hands the text to a bool, integer or floating reader that must consume
 * all of it. The functions share no state.
 */
#include "foundation/NumberText.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace {

constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Folds ASCII letters only, so the result does not depend on the locale. The four-iterator
// std::equal makes texts of different lengths unequal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Writes |value| in scientific form with `fraction` digits after the point and splits it into
// its digits and its decimal exponent. The result of to_chars is correctly rounded, midpoints
// to even.
void Scientific(double magnitude, int fraction, std::string& digits, int& exponent) {
  // 1 digit, the point, up to 800 fraction digits, "e-308": enough for the exact expansion
  // of any double.
  char buf[832];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, fraction);
  assert(ec == std::errc());
  std::string_view text(buf, static_cast<size_t>(end - buf));
  size_t e = text.find('e');
  digits.clear();
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  // from_chars does not accept a leading '+', so it is skipped: "1.25e+01" gives the digits "125"
  // and the exponent 1.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, exponent);
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars rejects '+', so one is dropped here. The test for '-' keeps "+-5" from being read
  // as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  Int value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, as in "12a"; blank text and numbers out of range
  // fail through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // The sign is taken off first, so that the word tests and from_chars see only the magnitude; it
  // is put back on return.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoreCase(text, "Infinity")) {
    Float inf = std::numeric_limits<Float>::infinity();
    return negative ? -inf : inf;
  }
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<Float>::quiet_NaN();
  // from_chars also reads "inf", "nan(...)" and a second sign; none of them is a number text.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;

  const char* first = text.data();
  const char* last = first + text.size();
  Float value{};
  auto [end, ec] = std::from_chars(first, last, value);
  // This error leaves value unset and does not say which end was passed. As a float, "1e39" reads
  // wide as 1e39 and becomes infinity, while "1e-50" narrows to 0.
  if (ec == std::errc::result_out_of_range) {
    // Beyond the type's range: let the wider type tell overflow from underflow.
    long double wide{};
    auto [wideEnd, wideEc] = std::from_chars(first, last, wide);
    if (wideEc != std::errc() || wideEnd != last) return std::nullopt;
    constexpr long double kMax = std::numeric_limits<Float>::max();
    value = wide > kMax ? std::numeric_limits<Float>::infinity() : static_cast<Float>(wide);
    end = wideEnd;
    ec = wideEc;
  }
  if (ec != std::errc() || end != last) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

DecimalDigits NumberText::Digits(double value, int significant) {
  assert(std::isfinite(value));
  significant = std::clamp(significant, 1, 17);
  DecimalDigits d;
  double magnitude = std::fabs(value);
  // Zero has no leading nonzero digit to scale by; returning here also drops the sign of -0.0.
  if (magnitude == 0.0) {
    d.digits.assign(static_cast<size_t>(significant), '0');
    return d;
  }
  d.negative = value < 0;
  Scientific(magnitude, significant - 1, d.digits, d.exponent);

  // to_chars takes a midpoint to the even neighbour; the game's texts take it away from zero.
  // A midpoint shows as a trailing 5 one digit further, with nothing after it in the exact
  // expansion.
  std::string longer;
  int longerExponent = 0;
  Scientific(magnitude, significant, longer, longerExponent);
  // Only a final 5 can mark a midpoint, so other values skip the costly full expansion.
  if (longer.back() != '5') return d;
  std::string exact;
  int exactExponent = 0;
  Scientific(magnitude, 800, exact, exactExponent);
  // The 5 may itself come from rounding. For 0.15 at one digit, longer is "15" but the exact
  // digits start 1499, so d stays "1". For 2.5 the rest is zeros, and Round() turns the even
  // result "2" into "3".
  if (exact.find_first_not_of('0', static_cast<size_t>(significant) + 1) != std::string::npos) return d;
  return Round(DecimalDigits{d.negative, longer, longerExponent}, significant);
}

// Looks only at the first dropped digit, so the input has to be exact: digits that were already
// rounded could be rounded up twice. Shorter input comes back unchanged, without padding.
DecimalDigits NumberText::Round(DecimalDigits d, int significant) {
  const size_t keep = static_cast<size_t>(std::max(significant, 1));
  if (d.digits.size() <= keep) return d;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!up) return d;
  // Carries through trailing nines: "12995" kept to 4 becomes "1299", then "1300". If all are
  // nines, i reaches 0 and the number gains a power of ten.
  size_t i = keep;
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits.front() = '1';  // 9.99 -> 10.0: one more digit before the point
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  return d;
}

DecimalDigits NumberText::IntegerDigits(bool negative, uint64_t magnitude) {
  DecimalDigits d;
  // Room enough: the largest uint64_t has 20 digits.
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
  d.digits.assign(buf, end);
  // The first digit has the weight 10^exponent, so 120 gives "120" with exponent 2.
  d.exponent = static_cast<int>(d.digits.size()) - 1;
  d.negative = negative && magnitude != 0;
  return d;
}

std::optional<std::string> NumberText::NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

std::string NumberText::General(const DecimalDigits& d, int precision) {
  std::string_view digits = d.digits;
  // Digits that are all zeros return before the sign is written, so the result is a plain "0".
  size_t kept = digits.find_last_not_of('0');
  if (kept == std::string_view::npos) return "0";
  digits = digits.substr(0, kept + 1);

  std::string out = d.negative ? "-" : "";
  const int e = d.exponent;
  // With precision 7, exponent 6 still prints in fixed form and exponent 7 switches to "E+07".
  if (e >= precision || e < -4) {
    out += digits.front();
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += e < 0 ? "E-" : "E+";
    int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (e >= 0) {
    // Digits "12" with exponent 3 have four whole places, so two zeros are added to make 1200.
    const size_t whole = static_cast<size_t>(e) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole);
      out += '.';
      out += digits.substr(whole);
    }
  } else {
    out += "0.";
    // Digits "12" with exponent -4 take three zeros after the point: 0.00012.
    out.append(static_cast<size_t>(-e - 1), '0');
    out += digits;
  }
  return out;
}

std::string NumberText::General(double value, int precision) {
  // Has to come before Digits(), which asserts a finite value.
  if (auto text = NonFinite(value)) return *text;
  return General(Digits(value, precision), precision);
}

// Widening to double is exact and exposes the float's error, 0.1f being about 0.1000000015; seven
// digits round that away and give "0.1".
std::string NumberText::ToString(float value) { return General(value, 7); }
std::string NumberText::ToString(double value) { return General(value, 15); }
std::string NumberText::ToString(int32_t value) { return std::to_string(value); }
std::string NumberText::ToString(int64_t value) { return std::to_string(value); }

template <class T>
std::optional<T> NumberText::Parse(std::string_view text) {
  // bool is tested first because it counts as an integral type too and would otherwise reach
  // ParseInteger.
  if constexpr (std::is_same_v<T, bool>) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
  } else if constexpr (std::is_integral_v<T>) {
    return ParseInteger<T>(text);
  } else {
    return ParseFloating<T>(text);
  }
}

// The template's body is visible only in this source file, so another type for Parse needs its own
// line here and an extern declaration in the header.
template std::optional<bool> NumberText::Parse<bool>(std::string_view);
template std::optional<int32_t> NumberText::Parse<int32_t>(std::string_view);
template std::optional<int64_t> NumberText::Parse<int64_t>(std::string_view);
template std::optional<float> NumberText::Parse<float>(std::string_view);
template std::optional<double> NumberText::Parse<double>(std::string_view);
