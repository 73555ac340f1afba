#include "foundation/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "foundation/NumberText.h"

namespace {

// Bounds that keep a faulty format from asking for absurd amounts of text.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxAlignment = 10'000;
constexpr size_t kMaxReported = 256;

// Logs a faulty format text the first time it is seen: a label redrawn every frame must not
// flood the log. After kMaxReported distinct texts, nothing more is logged.
void ReportOnce(std::string_view format, std::string_view problem) {
  static std::unordered_set<std::string> reported;
  if (reported.size() >= kMaxReported || !reported.emplace(format).second) return;
  std::string line = "Format: ";
  line += problem;
  line += " in \"";
  line += format;
  line += '"';
  Debug::LogWarning(line);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to a string of decimal digits, growing it when the carry runs out of digits.
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// A number rounded to a fixed count of decimals, midpoints away from zero: `whole` has no
// leading zeros ("" for a whole part of zero), `fraction` exactly the asked count of digits.
struct FixedDigits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

FixedDigits ToFixed(const DecimalDigits& d, int decimals) {
  // The number in units of 10^-decimals is `digits` shifted left by `shift` places.
  const int count = static_cast<int>(d.digits.size());
  const int shift = d.exponent + 1 + decimals - count;
  std::string units;
  if (shift >= 0) {
    units = d.digits;
    units.append(static_cast<size_t>(shift), '0');
  } else {
    const int kept = count + shift;
    units = kept > 0 ? d.digits.substr(0, static_cast<size_t>(kept)) : "0";
    if (kept >= 0 && d.digits[static_cast<size_t>(kept)] >= '5') Increment(units);
  }
  if (units.size() < static_cast<size_t>(decimals) + 1) units.insert(0, decimals + 1 - units.size(), '0');

  FixedDigits f;
  f.fraction = units.substr(units.size() - static_cast<size_t>(decimals));
  f.whole = units.substr(0, units.size() - static_cast<size_t>(decimals));
  f.whole.erase(0, std::min(f.whole.find_first_not_of('0'), f.whole.size()));
  f.negative = d.negative && units.find_first_not_of('0') != std::string::npos;
  return f;
}

void AppendGrouped(std::string& out, std::string_view whole) {
  if (whole.empty()) whole = "0";
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
}

// A custom pattern ("0000", "0.00", "#.##", "'No.' 00") read once for its placeholder counts.
struct CustomPattern {
  int wholePlaces = 0;      // "0" and "#" before the point
  int firstWholeZero = -1;  // index of the first "0" among them, -1 when none
  int fractionPlaces = 0;   // "0" and "#" after the point
  int lastFractionZero = -1;
  bool hasPoint = false;
};

// Walks a custom pattern, calling `placeholder(bool afterPoint)` for each digit place,
// `point()` for the first decimal point and `literal(char)` for everything shown as written.
// False for the specifiers that are not supported (grouping and scaling, percent, per mille,
// exponents, sections).
template <class Placeholder, class Point, class Literal>
bool WalkCustom(std::string_view pattern, Placeholder placeholder, Point point, Literal literal) {
  bool afterPoint = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    switch (c) {
      case '0':
      case '#':
        placeholder(afterPoint, c == '0');
        break;
      case '.':
        if (!afterPoint) point();
        afterPoint = true;
        break;
      case '\'':
      case '"': {
        size_t close = pattern.find(c, i + 1);
        if (close == std::string_view::npos) close = pattern.size();
        for (size_t k = i + 1; k < close; ++k) literal(pattern[k]);
        i = close;
        break;
      }
      case '\\':
        if (i + 1 < pattern.size()) literal(pattern[++i]);
        break;
      case ',':
      case '%':
      case ';':
        return false;
      case 'E':
      case 'e':
        if (i + 1 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-' || pattern[i + 1] == '0'))
          return false;
        literal(c);
        break;
      default:
        if (pattern.substr(i, 3) == "\u2030") return false;  // per mille
        literal(c);
    }
  }
  return true;
}

bool AppendCustom(std::string& out, std::string_view pattern, const DecimalDigits& digits) {
  CustomPattern p;
  auto count = [&p](bool afterPoint, bool zero) {
    if (afterPoint) {
      if (zero) p.lastFractionZero = p.fractionPlaces;
      ++p.fractionPlaces;
    } else {
      if (zero && p.firstWholeZero < 0) p.firstWholeZero = p.wholePlaces;
      ++p.wholePlaces;
    }
  };
  if (!WalkCustom(pattern, count, [&p] { p.hasPoint = true; }, [](char) {})) return false;

  FixedDigits f = ToFixed(digits, p.fractionPlaces);
  std::string whole = f.whole;
  const int minWhole = p.firstWholeZero < 0 ? 0 : p.wholePlaces - p.firstWholeZero;
  if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');
  std::string fraction = f.fraction;
  const size_t minFraction = static_cast<size_t>(p.lastFractionZero + 1);
  while (fraction.size() > minFraction && fraction.back() == '0') fraction.pop_back();

  if (f.negative) out += '-';
  const int wholeSize = static_cast<int>(whole.size());
  int wholeIndex = 0;
  size_t fractionIndex = 0;
  auto emit = [&](bool afterPoint, bool) {
    if (afterPoint) {
      if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
      ++fractionIndex;
      return;
    }
    // Digits beyond the placeholders go in front of the first one; the rest align right.
    if (wholeIndex == 0 && wholeSize > p.wholePlaces) out.append(whole, 0, wholeSize - p.wholePlaces);
    const int at = wholeIndex - (p.wholePlaces - wholeSize);
    if (at >= 0) out += whole[static_cast<size_t>(at)];
    ++wholeIndex;
  };
  auto point = [&] {
    if (p.wholePlaces == 0) out += whole;  // ".00": the whole part still shows
    if (!fraction.empty()) out += '.';
  };
  WalkCustom(pattern, emit, point, [&out](char c) { out += c; });
  return true;
}

}  // namespace

bool FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Bool:
      out += NumberText::ToString(negative_);
      return true;
    case Kind::Text:
      out += text_;
      return true;
    default:
      return AppendNumber(out, format);
  }
}

bool FormatArg::AppendNumber(std::string& out, std::string_view format) const {
  const bool integer = kind_ == Kind::Integer;
  if (!integer) {
    if (auto text = NumberText::NonFinite(real_)) {
      out += *text;
      return true;
    }
  }
  const int defaultPrecision = kind_ == Kind::Float ? 7 : 15;
  auto digits = [&](int significant) {
    return integer ? NumberText::IntegerDigits(negative_, magnitude_) : NumberText::Digits(real_, significant);
  };
  if (format.empty()) {
    if (integer) {
      if (negative_) out += '-';
      out += digits(0).digits;
    } else {
      out += NumberText::General(real_, defaultPrecision);
    }
    return true;
  }

  // A letter with at most two digits is a standard format; anything else is a custom pattern.
  const char letter = format.front();
  const std::string_view tail = format.substr(1);
  const bool standard = ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) &&
                        tail.size() <= 2 && std::all_of(tail.begin(), tail.end(), IsDigit);
  if (!standard) return AppendCustom(out, format, digits(defaultPrecision));

  const int precision = tail.empty() ? -1 : std::stoi(std::string(tail));
  switch (letter) {
    case 'D':
    case 'd': {
      if (!integer) return false;
      std::string text = digits(0).digits;
      if (precision > static_cast<int>(text.size())) text.insert(0, precision - text.size(), '0');
      if (negative_) out += '-';
      out += text;
      return true;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      FixedDigits f = ToFixed(digits(defaultPrecision), precision < 0 ? 2 : precision);
      if (f.negative) out += '-';
      if (letter == 'N' || letter == 'n') {
        AppendGrouped(out, f.whole);
      } else {
        out += f.whole.empty() ? "0" : f.whole;
      }
      if (!f.fraction.empty()) out += '.' + f.fraction;
      return true;
    }
    case 'G':
    case 'g': {
      if (integer && precision <= 0) return AppendNumber(out, {});
      const int significant = precision <= 0 ? defaultPrecision : precision;
      DecimalDigits d = integer ? NumberText::Round(digits(0), significant) : digits(significant);
      out += NumberText::General(d, significant);
      return true;
    }
    default:
      return false;
  }
}

namespace {

// Copies the text from `i` up to the next format item, "{{" and "}}" as single braces; returns
// where the item starts (the end of the text when there is none).
size_t AppendLiteral(std::string& out, std::string_view format, size_t i) {
  while (i < format.size()) {
    const char c = format[i];
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if (c == '{' && !doubled) return i;
    if (c == '}' && !doubled) ReportOnce(format, "unmatched '}'");
    out += c;
    i += (c == '{' || c == '}') && doubled ? 2 : 1;
  }
  return i;
}

// The item that starts at the "{" at `start`: up to its closing brace, or, when it has none of
// its own, up to the next opening brace (or the end), which is what a faulty item copies.
struct ItemText {
  std::string_view text;  // as written, braces included
  std::string_view body;  // between the braces
  bool closed = false;
};

ItemText ItemAt(std::string_view format, size_t start) {
  size_t close = format.find_first_of("{}", start + 1);
  if (close != std::string_view::npos && format[close] == '{') close = std::string_view::npos;
  ItemText item;
  item.closed = close != std::string_view::npos;
  const size_t end = item.closed ? close + 1 : format.find('{', start + 1);
  item.text = format.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  if (item.closed) item.body = format.substr(start + 1, close - start - 1);
  return item;
}

// What an item's body asks for: {index[,alignment][:format]}.
struct ItemSpec {
  size_t index = 0;
  int alignment = 0;  // negative: left-aligned
  std::string_view format;
};

// Reads a decimal number of at most `limit` from the front of `text`; -1 when there is none.
int ReadNumber(std::string_view& text, int limit) {
  int value = 0;
  size_t n = 0;
  while (n < text.size() && IsDigit(text[n]) && value <= limit) value = value * 10 + (text[n++] - '0');
  if (n == 0 || value > limit) return -1;
  text.remove_prefix(n);
  return value;
}

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Nothing for a malformed body (no index, a bad alignment, anything left over).
std::optional<ItemSpec> ParseItem(std::string_view body) {
  ItemSpec spec;
  if (size_t colon = body.find(':'); colon != std::string_view::npos) {
    spec.format = body.substr(colon + 1);
    body = body.substr(0, colon);
  }
  const int index = ReadNumber(body, kMaxIndex);
  if (index < 0) return std::nullopt;
  spec.index = static_cast<size_t>(index);
  SkipBlanks(body);
  if (!body.empty() && body.front() == ',') {
    body.remove_prefix(1);
    SkipBlanks(body);
    const bool left = !body.empty() && body.front() == '-';
    if (left) body.remove_prefix(1);
    const int width = ReadNumber(body, kMaxAlignment);
    if (width < 0) return std::nullopt;
    spec.alignment = left ? -width : width;
    SkipBlanks(body);
  }
  if (!body.empty()) return std::nullopt;
  return spec;
}

// Pads `text` with spaces to the alignment's width: on the left for a positive one.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
  const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
  const size_t padding = text.size() < width ? width - text.size() : 0;
  if (alignment > 0) out.append(padding, ' ');
  out += text;
  if (alignment < 0) out.append(padding, ' ');
}

// Writes the item at `start` (a faulty one as written); returns where the text goes on.
size_t AppendItem(std::string& out, std::string_view format, size_t start, std::span<const FormatArg> args) {
  const ItemText item = ItemAt(format, start);
  const size_t next = start + item.text.size();
  auto fault = [&](std::string_view problem) {
    ReportOnce(format, problem);
    out += item.text;
    return next;
  };
  if (!item.closed) return fault("unclosed '{'");
  const std::optional<ItemSpec> spec = ParseItem(item.body);
  if (!spec) return fault("bad format item");
  if (spec->index >= args.size()) return fault("argument index out of range");

  const FormatArg& arg = args[spec->index];
  std::string text;
  if (!arg.AppendTo(text, spec->format)) {
    ReportOnce(format, "unsupported number format");
    arg.AppendTo(text, {});
  }
  AppendAligned(out, text, spec->alignment);
  return next;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 8 * args.size());
  size_t i = 0;
  while ((i = AppendLiteral(out, format, i)) < format.size()) i = AppendItem(out, format, i, args);
  return out;
}
