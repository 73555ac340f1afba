#pragma once
// Typefaces for text labels, read from Debian's font packages: DejaVu Sans for Latin, Cyrillic
// and Greek, Noto Sans CJK for Chinese, Japanese and Korean, Garuda for Thai. A character that a
// label's font lacks is drawn from those three, in that order.
//
// A face is opened twice over the same file: by HarfBuzz, which shapes text in font units
// (unhinted, so layout scales exactly with the size; see TextShaper), and by FreeType, which
// rasterises glyphs by glyph index for the glyph atlas. Metrics are per unit of font size (a
// size-s font advances s * advance).
//
// A font opens its files on first use (the first label laid out in it), so that fonts a run
// never draws, a language's that is not shown for example, cost nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

/// One face of one font file, regular or (synthetically) bold.
class FontFace {
 public:
  /// Ink extents of a glyph, per unit of font size, relative to its pen on the baseline.
  struct Extents {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool empty() const { return maxX <= minX || maxY <= minY; }
  };

  FontFace(std::string path, int faceIndex, bool syntheticBold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool valid() const { return shaping_ != nullptr && raster_ != nullptr; }
  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  bool HasGlyph(char32_t c) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // positive, below the baseline
  float lineSkip() const { return lineSkip_; }

  /// The HarfBuzz font, scaled to `unitsPerEm()` (positions it gives divide by that).
  hb_font_t* shapingFont() const { return shaping_; }
  float unitsPerEm() const { return unitsPerEm_; }
  /// Synthetic bold widens every glyph that advances by this much (per unit of font size).
  float boldAdvance() const { return syntheticBold_ ? kBoldStrength : 0.0f; }
  Extents GlyphExtents(uint32_t glyph) const;

  /// The FreeType face set to `pixelSize`, with the glyph `glyph` loaded (outline, light
  /// hinting, emboldened when synthetically bold); null when the glyph cannot be loaded.
  FT_Face LoadGlyph(uint32_t glyph, int pixelSize);

  static constexpr float kBoldStrength = 1.0f / 24.0f;  // FreeType's own emboldening amount

 private:
  std::string path_;
  int faceIndex_;
  bool syntheticBold_;
  hb_font_t* shaping_ = nullptr;
  FT_Face raster_ = nullptr;
  int rasterSize_ = 0;
  float unitsPerEm_ = 1000;
  float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
};

class Font {
 public:
  /// A font from a file (a face of a collection by index), with an optional bold file; without
  /// one, bold is made synthetically. Null, with one error line, when the file cannot be read.
  /// The faces are opened when first asked for.
  static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0, const std::string& boldPath = "",
                                    int boldFaceIndex = 0);
  static std::shared_ptr<Font> Default();  // DejaVu Sans
  static std::shared_ptr<Font> Cjk();      // Noto Sans CJK (the Japanese face)
  static std::shared_ptr<Font> Thai();     // Garuda
  /// The font for a language code ("en", "ru", "ja", "zh", "ko", "th", ...).
  static std::shared_ptr<Font> ForLanguage(std::string_view code);
  /// A font of the system by name: "DejaVuSans", "NotoSansCJK" (face 0 Japanese, 1 Korean,
  /// 2 simplified and 3 traditional Chinese, 4 Hong Kong) or "Garuda"; null for others.
  static std::shared_ptr<Font> System(std::string_view name, int face = 0);

  std::string name;

  /// The regular or bold face, opened now if it is not yet; null when the file is no font.
  FontFace* Face(bool bold) const;
  /// The face that draws `c`: this font's, else the fallbacks; null when none has it.
  FontFace* FaceFor(char32_t c, bool bold) const;
  /// Whether a face of this font has been opened.
  bool opened() const { return regularOpened_ || boldOpened_; }

 private:
  std::string path_, boldPath_;
  int faceIndex_ = 0, boldFaceIndex_ = 0;
  mutable FontFace* regular_ = nullptr;
  mutable FontFace* bold_ = nullptr;
  mutable bool regularOpened_ = false, boldOpened_ = false;
};
