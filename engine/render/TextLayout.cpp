#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/render/Font.h"

namespace {
struct Styled {
  char32_t c;
  int index;
  float size;
  Color color;
  bool hasColor;
  bool bold;
};

// Decodes one UTF-8 sequence at `i`; a broken byte reads as U+FFFD and moves one byte on.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + size_t(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += size_t(len);
  return c;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
  return v;
}

bool ParseFloat(std::string_view v, float& out) {
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && p == v.data() + v.size();
}

// Applies the tag `tag` (the text between < and >); false when it is not one we know, so the
// caller shows it as text.
struct StyleStack {
  std::vector<float> sizes;
  std::vector<Color> colors;
  int bold = 0;
  bool baseBold;
  float baseSize;
  Color baseColor;

  float size() const { return sizes.empty() ? baseSize : sizes.back(); }
  bool Apply(std::string_view tag) {
    if (tag == "b") return ++bold, true;
    if (tag == "/b") return bold = std::max(bold - 1, 0), true;
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
      return true;
    }
    if (tag.starts_with("color=")) {
      Color c;
      if (!ParseColor(Trim(tag.substr(6)), c)) return false;
      colors.push_back(c);
      return true;
    }
    if (tag.starts_with("size=")) {
      std::string_view v = Trim(tag.substr(5));
      float value = 0;
      if (v.ends_with('%')) {
        if (!ParseFloat(v.substr(0, v.size() - 1), value)) return false;
        sizes.push_back(baseSize * value / 100.0f);
      } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        if (!ParseFloat(v.substr(1), value)) return false;
        sizes.push_back(std::max(size() + (v.front() == '+' ? value : -value), 0.0f));
      } else {
        if (v.ends_with("px")) v.remove_suffix(2);
        if (!ParseFloat(v, value)) return false;
        sizes.push_back(std::max(value, 0.0f));
      }
      return true;
    }
    return false;
  }
};

std::vector<Styled> Parse(const std::string& text, const TextLayoutSettings& s, float baseSize) {
  std::vector<Styled> out;
  StyleStack style{{}, {}, 0, s.bold, baseSize, s.color};
  std::string_view v = text;
  size_t i = 0;
  while (i < v.size()) {
    if (s.richText && v[i] == '<') {
      size_t close = v.find('>', i + 1);
      if (close != std::string_view::npos && style.Apply(v.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    const int index = static_cast<int>(i);
    char32_t c = DecodeUtf8(v, i);
    if (c == '\r') continue;
    out.push_back({c, index, style.size(), style.colors.empty() ? s.color : style.colors.back(), !style.colors.empty(),
                   style.baseBold || style.bold > 0});
  }
  return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
bool IsThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }
// Scripts written without spaces between words: a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x0E00 && c <= 0x0E7F);
}
bool CanBreakBetween(char32_t a, char32_t b) {
  if (IsSpace(a)) return true;
  if (IsThaiMark(b) || IsSpace(b)) return false;
  return BreaksAnywhere(a) || BreaksAnywhere(b);
}

struct Measured {
  Styled s;
  const FontFace* face;
  float advance;
  float ascent, descent;
  bool visible;
};

struct Line {
  int first, count;
};

// Lays the characters at `size` (the label's base size; <size> tags keep their own).
TextInfo LayoutAt(const std::string& text, const TextLayoutSettings& s, float size) {
  TextInfo info;
  info.fontSize = size;
  const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
  const FontFace* primary = font ? font->Face(s.bold) : nullptr;
  const float baseAscent = primary ? primary->ascent() * size : size * 0.8f;
  const float baseDescent = primary ? primary->descent() * size : size * 0.2f;
  const float lineGap = primary ? std::max(primary->lineSkip() - primary->ascent() - primary->descent(), 0.0f) * size : 0;

  std::vector<Styled> styled = Parse(text, s, size);
  std::vector<Measured> chars;
  chars.reserve(styled.size());
  for (size_t k = 0; k < styled.size(); ++k) {
    const Styled& st = styled[k];
    const FontFace* face = font && st.c != '\n' ? font->FaceFor(st.c, st.bold) : nullptr;
    Measured m{st, face, 0, baseAscent * st.size / size, baseDescent * st.size / size, false};
    if (face) {
      const auto& g = face->GlyphMetrics(st.c);
      m.advance = g.advance * st.size;
      m.ascent = face->ascent() * st.size;
      m.descent = face->descent() * st.size;
      m.visible = !IsSpace(st.c) && g.maxX > g.minX;
      if (k > 0 && chars.back().face == face) chars.back().advance += face->Kerning(styled[k - 1].c, st.c) * st.size;
    } else if (st.c != '\n') {
      m.advance = st.size * 0.5f;  // a character no font has: an empty gap
    }
    chars.push_back(m);
  }

  // Greedy line filling; a line breaks at its last break opportunity, or before the character
  // that does not fit when there is none.
  std::vector<Line> lines;
  const float maxWidth = s.rect.width + 1e-3f;
  int lineStart = 0;
  float x = 0;
  int lastBreak = -1;  // the line may end after this character
  for (int k = 0; k < static_cast<int>(chars.size()); ++k) {
    const Measured& m = chars[size_t(k)];
    if (m.s.c == '\n') {
      lines.push_back({lineStart, k - lineStart + 1});
      lineStart = k + 1;
      x = 0;
      lastBreak = -1;
      continue;
    }
    // The carried-over part of a word may itself be too long: then break again before k.
    while (s.wordWrap && k > lineStart && !IsSpace(m.s.c) && x + m.advance > maxWidth) {
      int end = lastBreak >= lineStart ? lastBreak + 1 : k;
      lines.push_back({lineStart, end - lineStart});
      lineStart = end;
      x = 0;
      for (int j = lineStart; j < k; ++j) x += chars[size_t(j)].advance;
      lastBreak = -1;
    }
    x += m.advance;
    if (k + 1 < static_cast<int>(chars.size()) && CanBreakBetween(m.s.c, chars[size_t(k) + 1].s.c)) lastBreak = k;
  }
  lines.push_back({lineStart, static_cast<int>(chars.size()) - lineStart});

  // Vertical metrics of each line, then the block.
  float baseline = 0, blockWidth = 0, previousDescent = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    LineInfo L;
    L.firstCharacterIndex = line.first;
    L.characterCount = line.count;
    L.ascender = 0;
    L.descender = 0;
    float width = 0, trailing = 0;
    for (int k = line.first; k < line.first + line.count; ++k) {
      const Measured& m = chars[size_t(k)];
      if (m.s.c == '\n') continue;
      L.ascender = std::max(L.ascender, m.ascent);
      L.descender = std::max(L.descender, m.descent);
      width += m.advance;
      trailing = IsSpace(m.s.c) ? trailing + m.advance : 0;
    }
    if (L.ascender == 0 && L.descender == 0) {
      L.ascender = baseAscent;
      L.descender = baseDescent;
    }
    L.width = width - trailing;
    baseline = li == 0 ? -L.ascender : baseline - previousDescent - lineGap - L.ascender - s.lineSpacing * 0.01f * size;
    L.baseline = baseline;
    previousDescent = L.descender;
    blockWidth = std::max(blockWidth, L.width);
    info.lineInfo.push_back(L);
  }
  const float blockHeight = -(baseline - previousDescent);
  info.textSize = {blockWidth, blockHeight};
  info.fits = blockWidth <= s.rect.width + 1e-3f && blockHeight <= s.rect.height + 1e-3f;

  const int align = static_cast<int>(s.alignment);
  const int column = align % 3, row = align / 3;
  const float top = row == 0 ? s.rect.yMax() : row == 1 ? s.rect.center().y + blockHeight * 0.5f : s.rect.yMin() + blockHeight;
  for (size_t li = 0; li < lines.size(); ++li) {
    LineInfo& L = info.lineInfo[li];
    L.baseline += top;
    float pen = column == 0 ? s.rect.xMin() : column == 1 ? s.rect.center().x - L.width * 0.5f : s.rect.xMax() - L.width;
    for (int k = lines[li].first; k < lines[li].first + lines[li].count; ++k) {
      const Measured& m = chars[size_t(k)];
      CharacterInfo ci;
      ci.character = m.s.c;
      ci.index = m.s.index;
      ci.lineNumber = static_cast<int>(li);
      ci.baseLine = L.baseline;
      ci.pointSize = m.s.size;
      ci.color = m.s.color;
      ci.hasColorTag = m.s.hasColor;
      ci.bold = m.s.bold;
      ci.isVisible = m.visible;
      ci.face = m.face;
      ci.bottomLeft = {pen, L.baseline - m.descent};
      ci.topRight = {pen + m.advance, L.baseline + m.ascent};
      pen += m.advance;
      info.characterInfo.push_back(ci);
    }
  }
  return info;
}
}  // namespace

bool ParseColor(std::string_view text, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNamed[] = {
      {"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},          {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},  {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const auto& n : kNamed)
    if (n.name == text) return out = n.color, true;
  if (text.empty() || text[0] != '#') return false;
  std::string_view hex = text.substr(1);
  auto digit = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  for (char ch : hex)
    if (digit(ch) < 0) return false;
  float v[4] = {1, 1, 1, 1};
  if (hex.size() == 3 || hex.size() == 4) {
    for (size_t k = 0; k < hex.size(); ++k) v[k] = float(digit(hex[k]) * 17) / 255.0f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (size_t k = 0; k < hex.size() / 2; ++k) v[k] = float(digit(hex[2 * k]) * 16 + digit(hex[2 * k + 1])) / 255.0f;
  } else {
    return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

TextInfo LayoutText(const std::string& text, const TextLayoutSettings& s) {
  if (!s.autoSize) return LayoutAt(text, s, std::max(s.fontSize, 0.0f));
  float lo = std::max(std::min(s.fontSizeMin, s.fontSizeMax), 0.0f);
  float hi = std::max(s.fontSizeMin, s.fontSizeMax);
  TextInfo best = LayoutAt(text, s, hi);
  if (best.fits) return best;
  // The largest whole size from the minimum up that fits; the minimum when none does.
  int steps = static_cast<int>(std::floor(hi - lo));
  int good = -1, low = 0, high = steps;
  while (low <= high) {
    int mid = (low + high) / 2;
    if (LayoutAt(text, s, lo + float(mid)).fits) {
      good = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return LayoutAt(text, s, lo + float(std::max(good, 0)));
}
