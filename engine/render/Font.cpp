#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/core/Debug.h"

namespace {
constexpr int kMetricSize = 1000;  // pixels; metrics are divided by it
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kGaruda = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";
constexpr const char* kGarudaBold = "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf";

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  Debug::LogError(fmt::format("Cannot start the font renderer: {}", TTF_GetError()));
  return false;
}

// Faces are shared by every font that names the same file; they live until the process ends.
class FaceRegistry {
 public:
  FontFace* Get(const std::string& path, int index, bool syntheticBold) {
    auto key = std::make_tuple(path, index, syntheticBold);
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, std::make_unique<FontFace>(path, index, syntheticBold)).first;
    return it->second->valid() ? it->second.get() : nullptr;
  }
  ~FaceRegistry() {
    faces_.clear();
    if (TTF_WasInit()) TTF_Quit();
  }

 private:
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> faces_;
};

FaceRegistry& Faces() {
  static FaceRegistry registry;
  return registry;
}

std::shared_ptr<Font> Builtin(const char* name, const char* path, const char* boldPath, int index) {
  auto font = Font::Load(path, index, boldPath, index);
  if (font) font->name = name;
  return font;
}
}  // namespace

FontFace::FontFace(std::string path, int faceIndex, bool syntheticBold)
    : path_(std::move(path)), faceIndex_(faceIndex), syntheticBold_(syntheticBold) {
  if (!EnsureTtf()) return;
  metrics_ = TTF_OpenFontIndex(path_.c_str(), kMetricSize, faceIndex_);
  if (!metrics_) {
    Debug::LogError(fmt::format("Cannot open the font {}: {}", path_, TTF_GetError()));
    return;
  }
  TTF_SetFontHinting(metrics_, TTF_HINTING_NONE);
  TTF_SetFontKerning(metrics_, 1);
  if (syntheticBold_) TTF_SetFontStyle(metrics_, TTF_STYLE_BOLD);
  ascent_ = float(TTF_FontAscent(metrics_)) / kMetricSize;
  descent_ = -float(TTF_FontDescent(metrics_)) / kMetricSize;
  lineSkip_ = float(TTF_FontLineSkip(metrics_)) / kMetricSize;
}

FontFace::~FontFace() {
  if (raster_) TTF_CloseFont(raster_);
  if (metrics_) TTF_CloseFont(metrics_);
}

bool FontFace::HasGlyph(char32_t c) const { return metrics_ && TTF_GlyphIsProvided32(metrics_, c) != 0; }

const FontFace::Metrics& FontFace::GlyphMetrics(char32_t c) const {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Metrics m;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (metrics_ && TTF_GlyphMetrics32(metrics_, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    const float k = 1.0f / kMetricSize;
    m = {float(advance) * k, float(minx) * k, float(maxx) * k, float(miny) * k, float(maxy) * k};
  }
  return glyphs_.emplace(c, m).first->second;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  if (!metrics_) return 0.0f;
  return float(TTF_GetFontKerningSizeGlyphs32(metrics_, left, right)) / kMetricSize;
}

TTF_Font* FontFace::RasterFont(int pixelSize, int outline) {
  if (!metrics_) return nullptr;
  if (!raster_) {
    raster_ = TTF_OpenFontIndex(path_.c_str(), pixelSize, faceIndex_);
    if (!raster_) return nullptr;
    TTF_SetFontHinting(raster_, TTF_HINTING_LIGHT);
    if (syntheticBold_) TTF_SetFontStyle(raster_, TTF_STYLE_BOLD);
    rasterSize_ = pixelSize;
  }
  if (rasterSize_ != pixelSize && TTF_SetFontSize(raster_, pixelSize) == 0) rasterSize_ = pixelSize;
  if (TTF_GetFontOutline(raster_) != outline) TTF_SetFontOutline(raster_, outline);
  return raster_;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex, const std::string& boldPath, int boldFaceIndex) {
  FontFace* regular = Faces().Get(path, faceIndex, false);
  if (!regular) return nullptr;
  auto font = std::make_shared<Font>();
  font->name = path;
  font->regular_ = regular;
  if (!boldPath.empty()) font->bold_ = Faces().Get(boldPath, boldFaceIndex, false);
  if (!font->bold_) font->bold_ = Faces().Get(path, faceIndex, true);
  return font;
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = Builtin("DejaVu Sans", kDejaVu, kDejaVuBold, 0);
  return font;
}

std::shared_ptr<Font> Font::Cjk() {
  static std::shared_ptr<Font> font = Builtin("Noto Sans CJK", kNotoCjk, kNotoCjkBold, 0);
  return font;
}

std::shared_ptr<Font> Font::Thai() {
  static std::shared_ptr<Font> font = Builtin("Garuda", kGaruda, kGarudaBold, 0);
  return font;
}

std::shared_ptr<Font> Font::System(std::string_view name, int face) {
  if (name == "DejaVuSans" && face == 0) return Default();
  if (name == "Garuda" && face == 0) return Thai();
  if (name == "NotoSansCJK" && face >= 0 && face <= 4) {
    if (face == 0) return Cjk();
    auto font = Font::Load(kNotoCjk, face, kNotoCjkBold, face);
    if (font) font->name = fmt::format("Noto Sans CJK face {}", face);
    return font;
  }
  return nullptr;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view code) {
  std::string_view lang = code.substr(0, code.find_first_of("-_"));
  if (lang == "ja" || lang == "zh" || lang == "ko") return Cjk();
  if (lang == "th") return Thai();
  return Default();
}

FontFace* Font::Face(bool bold) const { return bold && bold_ ? bold_ : regular_; }

FontFace* Font::FaceFor(char32_t c, bool bold) const {
  if (FontFace* own = Face(bold); own && own->HasGlyph(c)) return own;
  static const Font* const fallbacks[] = {Default().get(), Cjk().get(), Thai().get()};
  for (const Font* fallback : fallbacks) {
    if (!fallback || fallback == this) continue;
    if (FontFace* f = fallback->Face(bold); f && f->HasGlyph(c)) return f;
  }
  return nullptr;
}
