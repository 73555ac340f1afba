#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/TextShaper.h"

// The layout runs in phases: the rich text is parsed, each character gets its face, runs of one
// face, style and script are shaped and the break opportunities found (all of that does not
// depend on the size, so auto-size does it once); then, at a size, the characters are measured,
// the lines filled (and balanced when centred), their vertical metrics taken, and the lines
// placed in the rect.

namespace {
// ---- Phase 1: rich text -------------------------------------------------------------------

// A character's size as a function of the label's size s: max(scale * s + offset, 0), so that a
// <size=50%> or <size=+10> tag follows auto-size.
struct SizeSpec {
  float scale = 1, offset = 0;
  float At(float base) const { return std::max(scale * base + offset, 0.0f); }
};

struct Styled {
  char32_t c;
  int index;  // byte offset in the source text
  SizeSpec size;
  Color color;
  bool hasColor;
  bool bold;
  int segment;  // counts the <size> and <b> tags before it: shaping runs never cross one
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

struct StyleStack {
  std::vector<SizeSpec> sizes;
  std::vector<Color> colors;
  int bold = 0;
  int segment = 0;

  SizeSpec size() const { return sizes.empty() ? SizeSpec{} : sizes.back(); }
  // Applies the tag `tag` (the text between < and >); false when it is not one we know, so the
  // caller shows it as text.
  bool Apply(std::string_view tag) {
    if (tag == "b") return ++bold, ++segment, true;
    if (tag == "/b") return bold = std::max(bold - 1, 0), ++segment, true;
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
      return ++segment, true;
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
        sizes.push_back({value / 100.0f, 0});
      } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        if (!ParseFloat(v.substr(1), value)) return false;
        SizeSpec s = size();
        s.offset += v.front() == '+' ? value : -value;
        sizes.push_back(s);
      } else {
        if (v.ends_with("px")) v.remove_suffix(2);
        if (!ParseFloat(v, value)) return false;
        sizes.push_back({0, std::max(value, 0.0f)});
      }
      return ++segment, true;
    }
    return false;
  }
};

std::vector<Styled> ParseRichText(const std::string& text, const TextLayoutSettings& s) {
  std::vector<Styled> out;
  StyleStack style;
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
                   s.bold || style.bold > 0, style.segment});
  }
  return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
bool IsCommonScript(std::string_view script) { return script == "Zyyy" || script == "Zinh" || script == "Zzzz"; }

// ---- Phases 2 to 4: faces, shaping, break opportunities (size-independent) ------------------

struct Shaped {
  struct Glyph {
    const FontFace* face;
    uint32_t glyph;
    int character;   // the first character of its cluster
    float dx, dy;    // from that character's pen, per unit of size
  };
  std::vector<Styled> chars;
  std::u32string text;
  std::vector<const FontFace*> faces;  // per character; null for '\n' and what no font has
  std::vector<float> advance;          // per character, per unit of its size
  std::vector<bool> splittable;        // a line may be cut before it without tearing a cluster
  std::vector<bool> inked;             // its cluster draws ink
  std::vector<int> boxOf;              // the character whose box it takes (a mark: its base)
  std::vector<Glyph> glyphs;
  std::vector<LineBreak> breaks;
  int size() const { return static_cast<int>(chars.size()); }
};

// Phase 2: the face of each character: the label's font, else a fallback that has it; a
// combining mark stays with its base's face when that face has it, so they shape together.
void AssignFaces(Shaped& sh, const Font* font) {
  sh.faces.assign(sh.chars.size(), nullptr);
  for (int k = 0; k < sh.size(); ++k) {
    const Styled& st = sh.chars[size_t(k)];
    if (!font || st.c == '\n') continue;
    const FontFace* previous = k > 0 ? sh.faces[size_t(k) - 1] : nullptr;
    if (previous && IsCombiningMark(st.c) && previous->HasGlyph(st.c) && sh.chars[size_t(k) - 1].bold == st.bold) {
      sh.faces[size_t(k)] = previous;
      continue;
    }
    sh.faces[size_t(k)] = font->FaceFor(st.c, st.bold);
  }
}

// The script of each character, common characters (spaces, digits, punctuation, marks) taking
// the script around them.
std::vector<std::string_view> ResolveScripts(const std::u32string& text) {
  std::vector<std::string_view> scripts(text.size());
  std::string_view last;
  for (size_t k = 0; k < text.size(); ++k) {
    std::string_view s = ScriptOf(text[k]);
    if (IsCommonScript(s)) {
      scripts[k] = last;
    } else {
      scripts[k] = last = s;
    }
  }
  std::string_view next;
  for (size_t k = text.size(); k-- > 0;) {
    if (scripts[k].empty()) scripts[k] = next;
    else next = scripts[k];
  }
  return scripts;
}

// Gives the characters of one cluster [a, b) their shares of its advance.
void ShareCluster(Shaped& sh, int a, int b, float advance, bool inked) {
  int spacing = 0;
  for (int k = a; k < b; ++k) spacing += IsCombiningMark(sh.text[size_t(k)]) ? 0 : 1;
  for (int k = a; k < b; ++k) {
    const bool mark = IsCombiningMark(sh.text[size_t(k)]);
    sh.advance[size_t(k)] = spacing == 0 ? (k == a ? advance : 0) : mark ? 0 : advance / float(spacing);
    sh.inked[size_t(k)] = inked;
    sh.splittable[size_t(k)] = k == a && !mark;
  }
}

// Phase 3: shapes each run of one face, one style segment and one script.
void ShapeRuns(Shaped& sh) {
  const int n = sh.size();
  sh.advance.assign(size_t(n), 0);
  sh.splittable.assign(size_t(n), true);
  sh.inked.assign(size_t(n), false);
  sh.boxOf.resize(size_t(n));
  const std::vector<std::string_view> scripts = ResolveScripts(sh.text);
  int runStart = 0;
  while (runStart < n) {
    const FontFace* face = sh.faces[size_t(runStart)];
    int runEnd = runStart + 1;
    while (runEnd < n && sh.faces[size_t(runEnd)] == face && sh.chars[size_t(runEnd)].segment == sh.chars[size_t(runStart)].segment &&
           scripts[size_t(runEnd)] == scripts[size_t(runStart)] && sh.text[size_t(runEnd)] != '\n' &&
           sh.text[size_t(runStart)] != '\n')
      ++runEnd;
    if (!face) {
      // '\n' takes no room; a character no font has leaves an empty gap of half an em.
      for (int k = runStart; k < runEnd; ++k) sh.advance[size_t(k)] = sh.text[size_t(k)] == '\n' ? 0.0f : 0.5f;
    } else {
      std::vector<ShapedGlyph> glyphs = ShapeRun(*const_cast<FontFace*>(face), sh.text, size_t(runStart), size_t(runEnd),
                                                 scripts[size_t(runStart)]);
      // Clusters come in text order; walk them, keeping each glyph's place from its cluster's pen.
      size_t g = 0;
      while (g < glyphs.size()) {
        const int a = int(glyphs[g].cluster);
        float pen = 0;
        bool ink = false;
        size_t h = g;
        for (; h < glyphs.size() && int(glyphs[h].cluster) == a; ++h) {
          const ShapedGlyph& sg = glyphs[h];
          if (!face->GlyphExtents(sg.glyph).empty()) {
            ink = true;
            sh.glyphs.push_back({face, sg.glyph, a, pen + sg.xOffset, sg.yOffset});
          }
          pen += sg.advance;
        }
        const int b = h < glyphs.size() ? int(glyphs[h].cluster) : runEnd;
        ShareCluster(sh, a, b, pen, ink);
        g = h;
      }
    }
    runStart = runEnd;
  }
  // A combining mark takes the box of the character it sits on.
  for (int k = 0; k < n; ++k) {
    const bool mark = k > 0 && IsCombiningMark(sh.text[size_t(k)]) && sh.text[size_t(k) - 1] != '\n';
    sh.boxOf[size_t(k)] = mark ? sh.boxOf[size_t(k) - 1] : k;
  }
}

Shaped Prepare(const std::string& text, const TextLayoutSettings& s, const Font* font) {
  Shaped sh;
  sh.chars = ParseRichText(text, s);
  sh.text.reserve(sh.chars.size());
  for (const Styled& st : sh.chars) sh.text.push_back(st.c);
  AssignFaces(sh, font);
  ShapeRuns(sh);
  sh.breaks = LineBreakOpportunities(sh.text);  // phase 4
  return sh;
}

// ---- Phase 5: measures at a size ----------------------------------------------------------

struct Measured {
  float size;
  std::vector<float> pointSize, advance, ascent, descent;
  float baseAscent, baseDescent, lineGap;
};

Measured Measure(const Shaped& sh, const FontFace* primary, float size) {
  Measured m;
  m.size = size;
  m.baseAscent = primary ? primary->ascent() * size : size * 0.8f;
  m.baseDescent = primary ? primary->descent() * size : size * 0.2f;
  m.lineGap = primary ? std::max(primary->lineSkip() - primary->ascent() - primary->descent(), 0.0f) * size : 0;
  const size_t n = sh.chars.size();
  m.pointSize.resize(n);
  m.advance.resize(n);
  m.ascent.resize(n);
  m.descent.resize(n);
  for (size_t k = 0; k < n; ++k) {
    const float ps = sh.chars[k].size.At(size);
    m.pointSize[k] = ps;
    m.advance[k] = sh.advance[k] * ps;
    const FontFace* face = sh.faces[k];
    const float relative = size > 0 ? ps / size : 0.0f;
    m.ascent[k] = face ? face->ascent() * ps : m.baseAscent * relative;
    m.descent[k] = face ? face->descent() * ps : m.baseDescent * relative;
  }
  return m;
}

// ---- Phase 6: lines -------------------------------------------------------------------------

struct Line {
  int first, count;
};

struct Filled {
  int lines = 0;
  int forced = 0;  // cuts inside a word too long for the line
};

// Fills the paragraph [begin, end) greedily into lines of at most maxWidth: a line ends at its
// last break opportunity, or, inside a word too long for a line, before the first cluster
// that does not fit.
Filled FillParagraph(const Shaped& sh, const Measured& m, int begin, int end, float maxWidth, bool wrap,
                     std::vector<Line>* out) {
  Filled result;
  int lineStart = begin, lastBreak = -1;  // lastBreak: a line may start at this character
  float x = 0;                            // width of [lineStart, k)
  for (int k = begin; k < end; ++k) {
    if (k > lineStart && sh.breaks[size_t(k)] != LineBreak::None) lastBreak = k;
    while (wrap && k > lineStart && !IsSpace(sh.text[size_t(k)]) && x + m.advance[size_t(k)] > maxWidth) {
      int cut = lastBreak > lineStart ? lastBreak : -1;
      if (cut < 0) {
        for (int j = k; j > lineStart && cut < 0; --j)
          if (sh.splittable[size_t(j)]) cut = j;
        if (cut < 0) break;  // one cluster wider than the line: it overflows
        ++result.forced;
      }
      if (out) out->push_back({lineStart, cut - lineStart});
      ++result.lines;
      lineStart = cut;
      lastBreak = -1;
      x = 0;
      for (int j = lineStart; j < k; ++j) x += m.advance[size_t(j)];
    }
    x += m.advance[size_t(k)];
  }
  if (out) out->push_back({lineStart, end - lineStart});
  ++result.lines;
  return result;
}

// The narrowest width, down to a unit, at which the paragraph keeps its number of lines (and
// cuts no more words): the lines come out even, and no short word is left alone on the last.
float BalancedWidth(const Shaped& sh, const Measured& m, int begin, int end, float maxWidth, Filled full) {
  float total = 0;
  for (int k = begin; k < end; ++k) total += m.advance[size_t(k)];
  float lo = total / float(full.lines), hi = maxWidth;
  while (hi - lo > 0.5f) {
    const float mid = (lo + hi) * 0.5f;
    const Filled f = FillParagraph(sh, m, begin, end, mid, true, nullptr);
    (f.lines <= full.lines && f.forced <= full.forced ? hi : lo) = mid;
  }
  return hi;
}

std::vector<Line> BreakLines(const Shaped& sh, const Measured& m, const TextLayoutSettings& s, bool balance) {
  std::vector<Line> lines;
  const float maxWidth = s.rect.width + 1e-3f;
  const int n = sh.size();
  for (int begin = 0; begin <= n;) {
    int end = begin;
    while (end < n && sh.text[size_t(end)] != '\n') ++end;
    float width = maxWidth;
    if (balance && s.wordWrap) {
      const Filled full = FillParagraph(sh, m, begin, end, maxWidth, true, nullptr);
      if (full.lines > 1) width = BalancedWidth(sh, m, begin, end, maxWidth, full);
    }
    FillParagraph(sh, m, begin, end, width, s.wordWrap, &lines);
    if (end == n) break;
    lines.back().count += 1;  // the line holds its '\n'
    begin = end + 1;
    if (begin == n) {
      lines.push_back({n, 0});  // a text ending in '\n' ends with an empty line
      break;
    }
  }
  return lines;
}

// ---- Phase 7: vertical metrics --------------------------------------------------------------

struct Block {
  std::vector<LineInfo> lines;  // baselines from the block's top
  Vector2 size;
};

Block MeasureLines(const Shaped& sh, const Measured& m, const std::vector<Line>& lines, const TextLayoutSettings& s) {
  Block block;
  float baseline = 0, previousDescent = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    LineInfo L;
    L.firstCharacterIndex = line.first;
    L.characterCount = line.count;
    float width = 0, trailing = 0;
    for (int k = line.first; k < line.first + line.count; ++k) {
      if (sh.text[size_t(k)] == '\n') continue;
      L.ascender = std::max(L.ascender, m.ascent[size_t(k)]);
      L.descender = std::max(L.descender, m.descent[size_t(k)]);
      width += m.advance[size_t(k)];
      trailing = IsSpace(sh.text[size_t(k)]) ? trailing + m.advance[size_t(k)] : 0;
    }
    if (L.ascender == 0 && L.descender == 0) {
      L.ascender = m.baseAscent;
      L.descender = m.baseDescent;
    }
    L.width = width - trailing;
    baseline = li == 0 ? -L.ascender
                       : baseline - previousDescent - m.lineGap - L.ascender - s.lineSpacing * 0.01f * m.size;
    L.baseline = baseline;
    previousDescent = L.descender;
    block.size.x = std::max(block.size.x, L.width);
    block.lines.push_back(L);
  }
  block.size.y = -(baseline - previousDescent);
  return block;
}

bool Fits(const Block& block, const TextLayoutSettings& s) {
  return block.size.x <= s.rect.width + 1e-3f && block.size.y <= s.rect.height + 1e-3f;
}

// ---- Phase 8: placement ---------------------------------------------------------------------

TextInfo Place(const Shaped& sh, const Measured& m, Block block, const TextLayoutSettings& s) {
  TextInfo info;
  info.fontSize = m.size;
  info.textSize = block.size;
  info.fits = Fits(block, s);
  const int align = static_cast<int>(s.alignment);
  const int column = align % 3, row = align / 3;
  const float top = row == 0   ? s.rect.yMax()
                    : row == 1 ? s.rect.center().y + block.size.y * 0.5f
                               : s.rect.yMin() + block.size.y;
  info.characterInfo.reserve(sh.chars.size());
  std::vector<float> penOf(sh.chars.size());
  for (size_t li = 0; li < block.lines.size(); ++li) {
    LineInfo& L = block.lines[li];
    L.baseline += top;
    float pen = column == 0 ? s.rect.xMin() : column == 1 ? s.rect.center().x - L.width * 0.5f : s.rect.xMax() - L.width;
    for (int k = L.firstCharacterIndex; k < L.firstCharacterIndex + L.characterCount; ++k) {
      const Styled& st = sh.chars[size_t(k)];
      CharacterInfo ci;
      ci.character = st.c;
      ci.index = st.index;
      ci.lineNumber = static_cast<int>(li);
      ci.baseLine = L.baseline;
      ci.pointSize = m.pointSize[size_t(k)];
      ci.color = st.color;
      ci.hasColorTag = st.hasColor;
      ci.bold = st.bold;
      ci.isVisible = sh.inked[size_t(k)] && !IsSpace(st.c);
      ci.face = sh.faces[size_t(k)];
      ci.bottomLeft = {pen, L.baseline - m.descent[size_t(k)]};
      ci.topRight = {pen + m.advance[size_t(k)], L.baseline + m.ascent[size_t(k)]};
      const int base = sh.boxOf[size_t(k)];
      if (base != k && base >= L.firstCharacterIndex) {
        ci.bottomLeft.x = info.characterInfo[size_t(base)].bottomLeft.x;
        ci.topRight.x = info.characterInfo[size_t(base)].topRight.x;
      }
      penOf[size_t(k)] = pen;
      pen += m.advance[size_t(k)];
      info.characterInfo.push_back(ci);
    }
  }
  info.glyphInfo.reserve(sh.glyphs.size());
  for (const Shaped::Glyph& g : sh.glyphs) {
    const CharacterInfo& ci = info.characterInfo[size_t(g.character)];
    const Styled& st = sh.chars[size_t(g.character)];
    GlyphInfo gi;
    gi.face = g.face;
    gi.glyph = g.glyph;
    gi.characterIndex = g.character;
    gi.pointSize = ci.pointSize;
    // From the character's own pen: a mark's box is its base's, its glyph is placed from the
    // pen after the base, as the shaper placed it.
    gi.origin = {penOf[size_t(g.character)] + g.dx * ci.pointSize, ci.baseLine + g.dy * ci.pointSize};
    gi.color = st.color;
    gi.hasColorTag = st.hasColor;
    info.glyphInfo.push_back(gi);
  }
  info.lineInfo = std::move(block.lines);
  return info;
}

// Centred text is balanced; text against an edge fills its lines.
bool Balances(const TextLayoutSettings& s) { return static_cast<int>(s.alignment) % 3 == 1; }

TextInfo LayoutAt(const Shaped& sh, const FontFace* primary, const TextLayoutSettings& s, float size) {
  const Measured m = Measure(sh, primary, size);
  const std::vector<Line> lines = BreakLines(sh, m, s, Balances(s));
  return Place(sh, m, MeasureLines(sh, m, lines, s), s);
}

bool FitsAt(const Shaped& sh, const FontFace* primary, const TextLayoutSettings& s, float size) {
  const Measured m = Measure(sh, primary, size);
  return Fits(MeasureLines(sh, m, BreakLines(sh, m, s, false), s), s);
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
  const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
  const FontFace* primary = font ? font->Face(s.bold) : nullptr;
  const Shaped shaped = Prepare(text, s, font.get());
  if (!s.autoSize) return LayoutAt(shaped, primary, s, std::max(s.fontSize, 0.0f));
  const float lo = std::max(std::min(s.fontSizeMin, s.fontSizeMax), 0.0f);
  const float hi = std::max(s.fontSizeMin, s.fontSizeMax);
  if (FitsAt(shaped, primary, s, hi)) return LayoutAt(shaped, primary, s, hi);
  // The largest whole size from the minimum up that fits; the minimum when none does.
  int good = -1, low = 0, high = static_cast<int>(std::floor(hi - lo));
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (FitsAt(shaped, primary, s, lo + float(mid))) {
      good = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return LayoutAt(shaped, primary, s, lo + float(std::max(good, 0)));
}
