#pragma once
// Shaping: turns a run of characters in one face and one script into positioned glyphs with
// HarfBuzz (clusters, combining marks, Thai and Vietnamese mark stacking, kerning, ligatures),
// and the line-break opportunities of a text from ICU's line break iterator (the Unicode line
// breaking rules, with dictionaries for Thai). Both are pure functions over the font files, so
// layout tests can check them without drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FontFace;

/// One glyph of a shaped run. Lengths are per unit of font size.
struct ShapedGlyph {
  uint32_t glyph = 0;    // glyph index in the face
  uint32_t cluster = 0;  // index (in the text handed over) of the first character of its cluster
  float advance = 0;
  float xOffset = 0, yOffset = 0;  // from the pen, y up
};

/// Shapes `text[begin, end)` with `face`, left to right; the characters around the range are
/// context. `script` is an ISO 15924 code ("Thai", "Latn"); empty lets HarfBuzz guess. Each
/// character keeps a cluster of its own unless the font merges it (a ligature, a reordered
/// mark), and clusters come in text order.
std::vector<ShapedGlyph> ShapeRun(FontFace& face, std::u32string_view text, size_t begin, size_t end,
                                  std::string_view script);

/// The ISO 15924 code of the script of `c` ("Zyyy" for common characters such as digits and
/// punctuation, "Zinh" for marks that take their base's script).
std::string_view ScriptOf(char32_t c);

/// True for combining marks (general categories Mn, Mc, Me): they sit on the character before.
bool IsCombiningMark(char32_t c);

enum class LineBreak : uint8_t { None, Allowed, Mandatory };

/// For each position k of `text` (0 .. size), whether a line may (or must) break before
/// character k. Position 0 is always None.
std::vector<LineBreak> LineBreakOpportunities(std::u32string_view text);
