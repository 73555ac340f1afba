#pragma once
// Typefaces for text labels, read with SDL_ttf from Debian's font packages: DejaVu Sans for
// Latin, Cyrillic and Greek, Noto Sans CJK for Chinese, Japanese and Korean, Garuda for Thai.
// A character that a label's font lacks is drawn from those three, in that order.
//
// Metrics are kept per unit of font size (a size-s font advances s * advance), measured
// unhinted at a large size so that layout scales exactly with the size.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

/// One face of one font file, regular or (synthetically) bold.
class FontFace {
 public:
  struct Metrics {
    float advance = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
  };

  FontFace(std::string path, int faceIndex, bool syntheticBold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool valid() const { return metrics_ != nullptr; }
  const std::string& path() const { return path_; }
  bool HasGlyph(char32_t c) const;
  const Metrics& GlyphMetrics(char32_t c) const;
  float Kerning(char32_t left, char32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // positive, below the baseline
  float lineSkip() const { return lineSkip_; }

  /// The SDL_ttf font set to draw at `pixelSize` with an outline of `outline` pixels; null
  /// when the file could not be opened.
  TTF_Font* RasterFont(int pixelSize, int outline);

 private:
  std::string path_;
  int faceIndex_;
  bool syntheticBold_;
  TTF_Font* metrics_ = nullptr;
  TTF_Font* raster_ = nullptr;
  int rasterSize_ = 0;
  float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  mutable std::unordered_map<char32_t, Metrics> glyphs_;
};

class Font {
 public:
  /// A font from a file (a face of a collection by index), with an optional bold file; without
  /// one, bold is made synthetically. Null, with one error line, when the file cannot be read.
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

  FontFace* Face(bool bold) const;
  /// The face that draws `c`: this font's, else the fallbacks; null when none has it.
  FontFace* FaceFor(char32_t c, bool bold) const;

 private:
  FontFace* regular_ = nullptr;
  FontFace* bold_ = nullptr;
};
