/*
 * Opens font files with FreeType and HarfBuzz and picks the face that draws a character. A Font
 * holds only paths until Face is first called; its faces then come from one registry keyed by
 * path, face index and synthetic bold, so fonts naming the same file share them. FaceFor asks the
 * font's own face first, then the built-in fonts. The registry owns the faces and Font keeps plain
 * pointers to them, so a caller must not delete one.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <unistd.h>

#include <map>
#include <tuple>

#include "engine/core/Debug.h"

namespace {
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kGaruda = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";
constexpr const char* kGarudaBold = "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf";

// One FreeType library for the process; it outlives every face (the registry below is made
// after it, so it goes first).
FT_Library Library() {
  struct Holder {
    FT_Library library = nullptr;
    Holder() {
      if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        Debug::LogError("Cannot start the font renderer");
      }
    }
    ~Holder() {
      if (library) FT_Done_FreeType(library);
    }
  };
  static Holder holder;
  return holder.library;
}

// Faces are shared by every font that names the same file; they live until the process ends.
class FaceRegistry {
 public:
  // A face that failed to open stays in the map as well, so later requests get null without
  // reading the file or logging again.
  FontFace* Get(const std::string& path, int index, bool syntheticBold) {
    auto key = std::make_tuple(path, index, syntheticBold);
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, std::make_unique<FontFace>(path, index, syntheticBold)).first;
    return it->second->valid() ? it->second.get() : nullptr;
  }

 private:
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> faces_;
};

FaceRegistry& Faces() {
  Library();  // made first, so destroyed last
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
  FT_Library library = Library();
  if (!library) return;
  // A font with bitmap strikes only does open, but is not scalable, so it is closed again here.
  // With raster_ null, valid() is false and the registry hands out null.
  if (FT_New_Face(library, path_.c_str(), faceIndex_, &raster_) != 0 || !FT_IS_SCALABLE(raster_)) {
    if (raster_) FT_Done_Face(raster_);
    raster_ = nullptr;
    Debug::LogError(fmt::format("Cannot open the font {}", path_));
    return;
  }
  unitsPerEm_ = float(raster_->units_per_EM);
  ascent_ = float(raster_->ascender) / unitsPerEm_;
  // FreeType measures the descender upwards, so it is negative below the baseline: -480 units at
  // 2048 per em become 0.234.
  descent_ = -float(raster_->descender) / unitsPerEm_;
  lineSkip_ = float(raster_->height) / unitsPerEm_;

  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path_.c_str());
  if (!blob) {
    Debug::LogError(fmt::format("Cannot open the font {}", path_));
    return;
  }
  hb_face_t* face = hb_face_create(blob, unsigned(faceIndex_));
  // The HarfBuzz face holds its own reference to the blob, and the font one to the face, so the
  // local references go at once and shaping_ keeps the data alive.
  hb_blob_destroy(blob);
  shaping_ = hb_font_create(face);
  hb_face_destroy(face);
  // One HarfBuzz unit is now one font unit: an advance of 1024 at 2048 units per em means half the
  // font size.
  hb_font_set_scale(shaping_, int(unitsPerEm_), int(unitsPerEm_));
}

FontFace::~FontFace() {
  if (shaping_) hb_font_destroy(shaping_);
  if (raster_) FT_Done_Face(raster_);
}

bool FontFace::HasGlyph(char32_t c) const { return raster_ && FT_Get_Char_Index(raster_, FT_ULong(c)) != 0; }

FontFace::Extents FontFace::GlyphExtents(uint32_t glyph) const {
  hb_glyph_extents_t e{};
  if (!shaping_ || !hb_font_get_glyph_extents(shaping_, glyph, &e)) return {};
  const float k = 1.0f / unitsPerEm_;
  // HarfBuzz counts the height down from the top bearing, so it is normally negative: a bearing of
  // 1500 with a height of -1900 gives a bottom edge of -400 units.
  Extents out{float(e.x_bearing) * k, float(e.x_bearing + e.width) * k, float(e.y_bearing + e.height) * k,
              float(e.y_bearing) * k};
  if (syntheticBold_ && !out.empty()) out.maxX += kBoldStrength;
  return out;
}

// The glyph lands in the face's single slot, which the next load overwrites, so callers must use
// or copy it before loading another.
FT_Face FontFace::LoadGlyph(uint32_t glyph, int pixelSize) {
  if (!raster_) return nullptr;
  // The size is remembered only after FreeType accepts it, so a failed change is tried again on
  // the next call.
  if (rasterSize_ != pixelSize) {
    if (FT_Set_Pixel_Sizes(raster_, 0, FT_UInt(pixelSize)) != 0) return nullptr;
    rasterSize_ = pixelSize;
  }
  if (FT_Load_Glyph(raster_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
  if (raster_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
  if (syntheticBold_) {
    // The product is the em in 1/64 pixels, so the amount matches kBoldStrength: at 48 pixels,
    // 3072 / 24 = 128, which is 2 pixels.
    const FT_Pos strength = FT_MulFix(raster_->units_per_EM, raster_->size->metrics.y_scale) / 24;
    FT_Outline_Embolden(&raster_->glyph->outline, strength);
  }
  return raster_;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex, const std::string& boldPath, int boldFaceIndex) {
  // Only readability is checked. A readable file that is no font still gives a Font, whose Face
  // later returns null; the bold file is not checked at all.
  if (::access(path.c_str(), R_OK) != 0) {
    Debug::LogError(fmt::format("Cannot open the font {}", path));
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->name = path;
  font->path_ = path;
  font->faceIndex_ = faceIndex;
  font->boldPath_ = boldPath;
  font->boldFaceIndex_ = boldFaceIndex;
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
    // Each call makes a new Font object, but the opened faces are still shared through the
    // registry.
    auto font = Font::Load(kNotoCjk, face, kNotoCjkBold, face);
    if (font) font->name = fmt::format("Noto Sans CJK face {}", face);
    return font;
  }
  return nullptr;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view code) {
  // Without a separator the whole code is kept; "zh-Hans" and "zh_TW" both become "zh". The
  // comparison is case-sensitive, so "JA" gets the default font.
  std::string_view lang = code.substr(0, code.find_first_of("-_"));
  if (lang == "ja" || lang == "zh" || lang == "ko") return Cjk();
  if (lang == "th") return Thai();
  return Default();
}

FontFace* Font::Face(bool bold) const {
  if (!regularOpened_) {
    // Set before the attempt, so a font that fails to open is not tried again.
    regularOpened_ = true;
    if (!path_.empty()) regular_ = Faces().Get(path_, faceIndex_, false);
  }
  // Without a regular face there is no bold one either, even if the bold file could be read.
  if (!bold || !regular_) return regular_;
  if (!boldOpened_) {
    boldOpened_ = true;
    if (!boldPath_.empty()) bold_ = Faces().Get(boldPath_, boldFaceIndex_, false);
    // A bold file that is not named or does not open is replaced by the emboldened regular file,
    // and failing that by the regular face.
    if (!bold_) bold_ = Faces().Get(path_, faceIndex_, true);
  }
  return bold_ ? bold_ : regular_;
}

FontFace* Font::FaceFor(char32_t c, bool bold) const {
  if (FontFace* own = Face(bold); own && own->HasGlyph(c)) return own;
  static const Font* const fallbacks[] = {Default().get(), Cjk().get(), Thai().get()};
  for (const Font* fallback : fallbacks) {
    // A built-in font whose file is missing is null here. The others open their files only when
    // the search reaches them.
    if (!fallback || fallback == this) continue;
    if (FontFace* f = fallback->Face(bold); f && f->HasGlyph(c)) return f;
  }
  return nullptr;
}
