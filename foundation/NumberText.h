#pragma once
// Numbers and flags as the invariant texts the profile stores and the formatter prints: no
// grouping, "." as the decimal point, never the C locale.
//   float   general form, at most 7 significant digits (12.345678f -> "12.34568")
//   double  general form, at most 15 significant digits
//   bool    "True" / "False"
//   int, int64  plain decimal integers
// The general form is fixed-point unless the decimal exponent is >= the digit count or below
// -4; then it is d[.ddd]E+XX with at least two exponent digits ("1E-05", "1.234568E+07").
// Rounding to the digit count takes midpoints away from zero. Negative zero is written "0";
// infinities and NaN as "Infinity", "-Infinity", "NaN".
//
// Parse<T> accepts what ToString writes and the usual variants of it (surrounding blanks, a
// leading "+", ".5", "5.", any exponent form, bools in any letter case); anything else,
// and integers out of range, give nullopt. It never throws. Floating texts beyond the type's
// range give an infinity or zero, as the IEEE rules do.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A finite number rounded to a count of significant decimal digits:
/// value = (negative ? -1 : 1) * d0.d1d2... * 10^exponent. `digits` holds exactly the
/// requested count (trailing zeros kept); zero is "000..." with exponent 0 and never negative.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

class NumberText {
 public:
  static std::string ToString(float value);
  static std::string ToString(double value);
  static std::string ToString(bool value) { return value ? "True" : "False"; }
  static std::string ToString(int32_t value);
  static std::string ToString(int64_t value);

  /// For bool, int32_t, int64_t, float and double.
  template <class T>
  static std::optional<T> Parse(std::string_view text);

  /// `value` (finite) rounded to `significant` digits (1 to 17), midpoints away from zero.
  static DecimalDigits Digits(double value, int significant);
  /// Exact digits rounded to `significant` of them, midpoints away from zero.
  static DecimalDigits Round(DecimalDigits d, int significant);
  /// The digits of an integer, all of them significant.
  static DecimalDigits IntegerDigits(bool negative, uint64_t magnitude);
  /// The general form of `value` with at most `precision` significant digits; handles
  /// infinities and NaN. ToString(float) is General(value, 7), ToString(double) General(value, 15).
  static std::string General(double value, int precision);
  /// The general form of already rounded digits (trailing zeros are dropped here).
  static std::string General(const DecimalDigits& d, int precision);
  /// Text for the values that have no digits: "Infinity", "-Infinity", "NaN"; nullopt for finite.
  static std::optional<std::string> NonFinite(double value);
};

extern template std::optional<bool> NumberText::Parse<bool>(std::string_view);
extern template std::optional<int32_t> NumberText::Parse<int32_t>(std::string_view);
extern template std::optional<int64_t> NumberText::Parse<int64_t>(std::string_view);
extern template std::optional<float> NumberText::Parse<float>(std::string_view);
extern template std::optional<double> NumberText::Parse<double>(std::string_view);
