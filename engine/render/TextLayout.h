#pragma once
// Lays text out in a rectangle: the rich-text tags <b>, <color=...>, <size=...> (and their
// closing tags), shaping (TextShaper: HarfBuzz), line breaks at '\n' and wrapping where the
// Unicode line breaking rules allow (ICU: between words, between CJK characters but never
// before closing punctuation, between Thai words), balanced lines for centred text, alignment,
// line spacing and auto-sizing. Pure computation over the fonts, so tests can check it without
// drawing.
//
// Units are the label's (font size s means an em of s units). A character's box runs from its
// pen position to the pen position plus its share of its cluster's advance, and from its
// descender to its ascender at its own size, so the boxes of a line tile it and spaces have
// boxes too. The characters of one cluster (a ligature) share its advance evenly; a combining
// mark (a Thai tone mark, a Vietnamese accent typed apart) advances nothing and takes its base's
// box. Glyphs are listed apart from characters, positioned as the shaper placed them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"

class Font;
class FontFace;

/// Where the text block sits in the rect.
enum class TextAlignmentOptions {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};
constexpr auto EnumNames(TextAlignmentOptions) {
  using A = TextAlignmentOptions;
  return std::array{std::pair{A::TopLeft, "TopLeft"},       std::pair{A::Top, "Top"},
                    std::pair{A::TopRight, "TopRight"},     std::pair{A::Left, "Left"},
                    std::pair{A::Center, "Center"},         std::pair{A::Right, "Right"},
                    std::pair{A::BottomLeft, "BottomLeft"}, std::pair{A::Bottom, "Bottom"},
                    std::pair{A::BottomRight, "BottomRight"}};
}

enum class FontStyles { Normal = 0, Bold = 1 };
constexpr auto EnumNames(FontStyles) {
  return std::array{std::pair{FontStyles::Normal, "Normal"}, std::pair{FontStyles::Bold, "Bold"}};
}

struct TextLayoutSettings {
  std::shared_ptr<Font> font;  // null: the default font
  float fontSize = 36.0f;
  bool autoSize = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  bool bold = false;
  bool richText = true;
  bool wordWrap = true;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  float lineSpacing = 0.0f;  // extra space between lines, in hundredths of the font size
  Rect rect{0, 0, 200, 50};
  Color color = Color::white();
};

struct CharacterInfo {
  char32_t character = 0;
  int index = 0;  // byte offset of the character in the source text
  int lineNumber = 0;
  Vector2 bottomLeft;
  Vector2 topRight;
  float baseLine = 0;
  float pointSize = 0;
  Color color;  // the <color> tag's, else the label's at layout time
  bool hasColorTag = false;
  bool bold = false;
  bool isVisible = false;  // draws ink (not a space, not a missing glyph)
  const FontFace* face = nullptr;
};

/// One glyph to draw: its pen on the baseline (offsets included), in label units.
struct GlyphInfo {
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  int characterIndex = 0;  // the first character of its cluster, in TextInfo::characterInfo
  Vector2 origin;
  float pointSize = 0;
  Color color;
  bool hasColorTag = false;
};

struct LineInfo {
  int firstCharacterIndex = 0;
  int characterCount = 0;
  float width = 0;  // without trailing spaces
  float ascender = 0, descender = 0, baseline = 0;
};

struct TextInfo {
  std::vector<CharacterInfo> characterInfo;  // reading order, tags left out
  std::vector<GlyphInfo> glyphInfo;          // the glyphs with ink, in reading order
  std::vector<LineInfo> lineInfo;
  float fontSize = 0;  // the size used (the fitted one with auto-size)
  Vector2 textSize;    // width of the widest line, height of the block
  bool fits = true;    // the block fits the rect
  int characterCount() const { return static_cast<int>(characterInfo.size()); }
};

/// The text laid out with `settings`.
TextInfo LayoutText(const std::string& text, const TextLayoutSettings& settings);

/// Parses a colour as rich text and settings write it: "#rgb", "#rrggbb", "#rrggbbaa" or a
/// name (red, green, blue, white, black, yellow, orange, purple, grey). False when it is none.
bool ParseColor(std::string_view text, Color& out);
