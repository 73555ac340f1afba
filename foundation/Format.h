#pragma once
// Composite formatting for the game's texts: "Level{0:0000}", "{0:00}:{1:00}", "level_{0}".
//
// An item is {index[,alignment][:format]}; "{{" and "}}" stand for single braces. The format
// text is read in one pass, so braces inside an argument are never taken for items.
// Culture is invariant throughout (no grouping unless asked for, "." as the decimal point).
//
// Numbers without a format: integers in decimal, floats with 7 and doubles with 15 significant
// digits (NumberText). Formats for numbers:
//   custom   "0" digit or zero, "#" digit if any, "." decimal point, anything else literal
//            ('quoted' and "quoted" runs and \x escapes too): "0000" pads, "0.00" rounds,
//            midpoints away from zero; a float is rounded to 7 and a double to 15 significant
//            digits first
//   D[n]     integers: at least n digits          F[n]  n decimals (default 2)
//   N[n]     like F with "," between thousands     G[n]  general form with n significant digits
// Strings and bools ignore the format; bools read "True" / "False".
//
// A malformed item (unclosed brace, lone "}", bad index or alignment, index past the
// arguments) is copied as written; an unsupported number format falls back to the plain
// number. Each distinct faulty format text is logged once, as a warning. Nothing throws.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// One argument of Format. It does not own text: a string argument must outlive the call.
class FormatArg {
 public:
  FormatArg(bool value) : kind_(Kind::Bool), negative_(value) {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
             !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t>)
  FormatArg(I value)
      : kind_(Kind::Integer),
        negative_(std::cmp_less(value, 0)),
        // The magnitude in unsigned arithmetic, so that the most negative value is no overflow.
        magnitude_(negative_ ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)) {}
  FormatArg(float value) : kind_(Kind::Float), real_(value) {}
  FormatArg(double value) : kind_(Kind::Double), real_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  /// A char would print as a number here and as a letter in the game's texts: pass a string.
  FormatArg(char) = delete;

  /// Appends the argument written with `format`; false when the format does not apply to the
  /// argument (nothing is appended then).
  bool AppendTo(std::string& out, std::string_view format) const;

 private:
  enum class Kind : uint8_t { Bool, Integer, Float, Double, Text };
  bool AppendNumber(std::string& out, std::string_view format) const;

  Kind kind_;
  bool negative_ = false;  // the bool's value, or the integer's sign
  uint64_t magnitude_ = 0;
  double real_ = 0.0;
  std::string_view text_;
};

/// Formats with a list of arguments built at run time (authored values, statement arguments).
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(format, list);
  }
}
