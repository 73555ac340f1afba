/*
 * Turns an emoji name or code point into a picture taken from a colour font through FreeType.
 * CodePointOf resolves the name, GlyphOf finds the glyph in the font, and Paint converts its
 * bitmap to straight-alpha pixels with the rows bottom-up. Render does the painting at once, while
 * Load checks the glyph at once but leaves the painting to a deferred texture. A missing glyph is
 * therefore reported to Load's caller, but a later painting failure can only be logged. Both share
 * the one face that Font() holds.
 */
#include "engine/render/Emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {
// Keep the names in ascending byte order, because CodePointOf searches by halving and could miss
// an entry out of place. The underscore sorts before the lower-case letters, so sun_face comes
// before sunflower.
constexpr Emoji::Name kNames[] = {
    {"alarm_clock", 0x23F0},
    {"alien", 0x1F47D},
    {"apple", 0x1F34E},
    {"baby", 0x1F476},
    {"backpack", 0x1F392},
    {"balloon", 0x1F388},
    {"banana", 0x1F34C},
    {"baseball", 0x26BE},
    {"basket", 0x1F9FA},
    {"basketball", 0x1F3C0},
    {"bath", 0x1F6C1},
    {"battery", 0x1F50B},
    {"bear", 0x1F43B},
    {"bed", 0x1F6CF},
    {"bee", 0x1F41D},
    {"bell", 0x1F514},
    {"bird", 0x1F426},
    {"birthday_cake", 0x1F382},
    {"blowfish", 0x1F421},
    {"bomb", 0x1F4A3},
    {"book", 0x1F4D6},
    {"box", 0x1F4E6},
    {"bread", 0x1F35E},
    {"broom", 0x1F9F9},
    {"bug", 0x1F41B},
    {"butterfly", 0x1F98B},
    {"cake", 0x1F370},
    {"camera", 0x1F4F7},
    {"candle", 0x1F56F},
    {"candy", 0x1F36C},
    {"car", 0x1F697},
    {"carrot", 0x1F955},
    {"cat", 0x1F408},
    {"cat_face", 0x1F431},
    {"chair", 0x1FA91},
    {"cheese", 0x1F9C0},
    {"cherries", 0x1F352},
    {"chick", 0x1F424},
    {"clapper", 0x1F3AC},
    {"clock", 0x1F570},
    {"cloud", 0x2601},
    {"cloud_rain", 0x1F327},
    {"coin", 0x1FA99},
    {"cookie", 0x1F36A},
    {"coral", 0x1FAB8},
    {"cow", 0x1F404},
    {"cross_mark", 0x274C},
    {"crown", 0x1F451},
    {"cup", 0x2615},
    {"dog", 0x1F415},
    {"dog_face", 0x1F436},
    {"door", 0x1F6AA},
    {"drop", 0x1F4A7},
    {"duck", 0x1F986},
    {"egg", 0x1F95A},
    {"elephant", 0x1F418},
    {"envelope", 0x2709},
    {"eyes", 0x1F440},
    {"fire", 0x1F525},
    {"fish", 0x1F41F},
    {"flower", 0x1F338},
    {"fly", 0x1FAB0},
    {"frog", 0x1F438},
    {"fuel_pump", 0x26FD},
    {"gem", 0x1F48E},
    {"ghost", 0x1F47B},
    {"gift", 0x1F381},
    {"glasses", 0x1F453},
    {"hammer", 0x1F528},
    {"heart", 0x2764},
    {"hole", 0x1F573},
    {"house", 0x1F3E0},
    {"ice", 0x1F9CA},
    {"key", 0x1F511},
    {"kissing_cat", 0x1F63D},
    {"lantern", 0x1F3EE},
    {"leaf", 0x1F343},
    {"lemon", 0x1F34B},
    {"light_bulb", 0x1F4A1},
    {"lock", 0x1F512},
    {"lollipop", 0x1F36D},
    {"low_battery", 0x1FAAB},
    {"magnet", 0x1F9F2},
    {"milk", 0x1F95B},
    {"money_bag", 0x1F4B0},
    {"monkey", 0x1F412},
    {"monster", 0x1F47E},
    {"moon", 0x1F319},
    {"mouse", 0x1F401},
    {"mushroom", 0x1F344},
    {"music", 0x1F3B5},
    {"ogre", 0x1F479},
    {"older_man", 0x1F474},
    {"owl", 0x1F989},
    {"pencil", 0x270F},
    {"phone", 0x1F4F1},
    {"pig", 0x1F416},
    {"pizza", 0x1F355},
    {"plug", 0x1F50C},
    {"pool_ball", 0x1F3B1},
    {"rabbit", 0x1F407},
    {"radio", 0x1F4FB},
    {"rainbow", 0x1F308},
    {"robot", 0x1F916},
    {"rock", 0x1FAA8},
    {"rocket", 0x1F680},
    {"rose", 0x1F339},
    {"seedling", 0x1F331},
    {"sheep", 0x1F411},
    {"skip", 0x23ED},
    {"snowflake", 0x2744},
    {"soccer_ball", 0x26BD},
    {"socks", 0x1F9E6},
    {"sparkles", 0x2728},
    {"speaker", 0x1F50A},
    {"star", 0x2B50},
    {"star_glowing", 0x1F31F},
    {"sun", 0x2600},
    {"sun_face", 0x1F31E},
    {"sunflower", 0x1F33B},
    {"thinking", 0x1F914},
    {"thought", 0x1F4AD},
    {"tree", 0x1F333},
    {"triangular_flag", 0x1F6A9},
    {"trophy", 0x1F3C6},
    {"tropical_fish", 0x1F420},
    {"tulip", 0x1F337},
    {"turtle", 0x1F422},
    {"tv", 0x1F4FA},
    {"umbrella", 0x2602},
    {"unlock", 0x1F513},
    {"volleyball", 0x1F3D0},
    {"watermelon", 0x1F349},
    {"weary_cat", 0x1F640},
    {"yum", 0x1F60B},
    {"zzz", 0x1F4A4},
};

// The font stays open for the run, in a FreeType library of its own.
class EmojiFont {
 public:
  // Opens the font on the first call and returns the same face afterwards. A failure is not
  // remembered: the next call tries again, reusing the library if that part had started. The face
  // belongs to this object, so callers must not release it.
  FT_Face Get(std::string& error) {
    if (face_) return face_;
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      error = "the font renderer does not start";
      return nullptr;
    }
    if (FT_New_Face(library_, Emoji::kFontPath, 0, &face_) != 0) {
      // A null face is what makes the next call retry and the destructor skip the release.
      face_ = nullptr;
      error = fmt::format("cannot open {} (package fonts-noto-color-emoji)", Emoji::kFontPath);
      return nullptr;
    }
    // The font holds colour bitmaps of one size, its first strike.
    if (face_->num_fixed_sizes > 0) FT_Select_Size(face_, 0);
    return face_;
  }
  ~EmojiFont() {
    // The face must go first: FT_Done_FreeType also destroys the faces of its library, so the
    // other order would release this one twice.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

EmojiFont& Font() {
  // Built on the first call, so a program that shows no emoji never opens the font.
  static EmojiFont font;
  return font;
}

// Supplies the sprite's picture at other sizes by resizing the one stored texture rather than
// going back to the font, and shares ownership of that texture.
class EmojiSource : public SpriteSource {
 public:
  explicit EmojiSource(std::shared_ptr<Texture2D> picture) : picture_(std::move(picture)) {}
  std::shared_ptr<Texture2D> Draw(int width, int height) const override { return picture_->Resized(width, height); }

 private:
  std::shared_ptr<Texture2D> picture_;
};
}  // namespace

std::span<const Emoji::Name> Emoji::Names() { return kNames; }

std::optional<char32_t> Emoji::CodePointOf(std::string_view name) {
  // The search gives the first name not less than the key, so equality still has to be checked:
  // "bat" lands on "bath" and must not match.
  auto it = std::lower_bound(std::begin(kNames), std::end(kNames), name,
                             [](const Name& n, std::string_view key) { return n.name < key; });
  if (it != std::end(kNames) && it->name == name) return it->codePoint;
  // After the prefix this leaves room for 4 to 6 digits, as in U+23F0 or U+1F418.
  if (!name.starts_with("U+") || name.size() < 6 || name.size() > 8) return std::nullopt;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), value, 16);
  // Parsing stops quietly at the first character that is not a hex digit, so the end must be
  // compared too, or U+1F4G8 would pass as 1F4. The upper bound is the last Unicode code point.
  if (ec != std::errc() || end != name.data() + name.size() || value > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

namespace {
// The font's glyph of a code point, or 0 with `error` saying why.
FT_UInt GlyphOf(char32_t codePoint, std::string& error) {
  FT_Face face = Font().Get(error);
  if (!face) return 0;
  // FreeType returns 0 for a character the font lacks, which is why 0 can serve as the failure
  // value here.
  const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
  if (glyph == 0)
    error = fmt::format("the emoji font has no picture for U+{:04X}", static_cast<uint32_t>(codePoint));
  return glyph;
}

// 2^24 / alpha, rounded up: (c * 255 * kInverse[a]) >> 24 is c * 255 / a rounded down for every
// c and a of 8 bits, without a division.
constexpr std::array<uint32_t, 256> kInverse = [] {
  // Entry 0 stays 0, so a fully transparent pixel comes out as transparent black without a
  // division by zero.
  std::array<uint32_t, 256> inverse{};
  // Rounding up keeps exact quotients exact. For a 255 the entry is 65794, and c 255 gives 255;
  // with 65793 the shift would yield 254.
  for (uint32_t a = 1; a < 256; ++a) inverse[a] = ((1u << 24) + a - 1) / a;
  return inverse;
}();

// Cuts the glyph's picture into kPixels x kPixels pixels, rows bottom-up; false with `error`.
bool Paint(FT_UInt glyph, char32_t codePoint, Color32* pixels, std::string& error) {
  FT_Face face = Font().Get(error);
  // The pixel mode matters because the loop below reads four bytes a pixel, while a grey bitmap
  // has only one and would be read past its end.
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    // With no face, Get has already set the error, so it is not overwritten.
    if (face) error = fmt::format("cannot draw U+{:04X} in colour", static_cast<uint32_t>(codePoint));
    return false;
  }
  // The strike's cells are a little wider than high, with empty sides: keep a centred square.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The bitmap lives in the face's single glyph slot, which the next FT_Load_Glyph reuses, so it
  // must be read out before another glyph is loaded.
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  // A bitmap of 136 by 128, were kPixels 128, gives side 128, left 4 and top 0. A bitmap larger
  // than kPixels both ways is cropped to its middle, not scaled down.
  const int side = std::min({w, h, Emoji::kPixels});
  const int left = (w - side) / 2, top = (h - side) / 2;
  std::shared_ptr<Texture2D> cut;  // a smaller strike's square, resized into the pixels below
  Color32* out = pixels;
  // At full size the loop writes straight into the caller's buffer; otherwise it fills a temporary
  // square first.
  if (side != Emoji::kPixels) {
    cut = Texture2D::Create(side, side);
    out = cut->pixels().data();
  }
  for (int y = 0; y < side; ++y) {
    // Rows are stepped by the pitch rather than the width, since they may carry padding.
    const uint8_t* p = bitmap.buffer + size_t(top + y) * size_t(std::abs(bitmap.pitch)) + size_t(left) * 4;
    // FreeType's first row is the top one and goes to the last row here: with side 4, y 0 is
    // written to row 3.
    Color32* q = out + size_t(side - 1 - y) * size_t(side);
    for (int x = 0; x < side; ++x, p += 4) {
      // Premultiplied BGRA to straight RGBA.
      const uint8_t a = p[3];
      const uint64_t inverse = kInverse[a];
      // The product needs 64 bits, as 255 * 255 * 2^24 far exceeds 32. The cap handles a colour
      // larger than its alpha: c 200 with a 100 gives 510 and would wrap when narrowed to 8 bits.
      auto straight = [inverse](uint8_t c) { return static_cast<uint8_t>(std::min<uint64_t>(255, (c * 255u * inverse) >> 24)); };
      q[x] = {straight(p[2]), straight(p[1]), straight(p[0]), a};
    }
  }
  if (cut) {
    const auto resized = cut->Resized(Emoji::kPixels, Emoji::kPixels);
    // The caller's buffer must hold kPixels * kPixels colours on this path as well as on the
    // direct one.
    std::copy(resized->GetPixels32().begin(), resized->GetPixels32().end(), pixels);
  }
  return true;
}
}  // namespace

std::shared_ptr<Texture2D> Emoji::Render(char32_t codePoint, std::string& error) {
  const FT_UInt glyph = GlyphOf(codePoint, error);
  if (glyph == 0) return nullptr;
  auto texture = Texture2D::Create(kPixels, kPixels);
  if (!Paint(glyph, codePoint, texture->pixels().data(), error)) return nullptr;
  return texture;
}

std::shared_ptr<Sprite> Emoji::Load(std::string_view name, std::string& error) {
  auto codePoint = CodePointOf(name);
  if (!codePoint) {
    error = fmt::format("no emoji named '{}' (the names are listed in docs/templates.md; any other by code point, "
                        "as Emoji/U+1F418)",
                        name);
    return nullptr;
  }
  // The glyph is looked up now, although the painting waits, so that the caller still gets an
  // error for a character the font lacks.
  const FT_UInt glyph = GlyphOf(*codePoint, error);
  if (glyph == 0) return nullptr;
  // The picture is cut from the font when it is first needed: a level's art that no frame shows
  // costs nothing, and drawables mostly show copies made from it at their own size.
  auto texture = Texture2D::CreateDeferred(kPixels, kPixels, [glyph, codePoint = *codePoint, path = std::string(name)](Color32* pixels) {
    std::string failure;
    if (Paint(glyph, codePoint, pixels, failure)) return;
    // Paint writes nothing when it fails, so the pixels are made transparent here.
    std::fill(pixels, pixels + size_t(kPixels) * size_t(kPixels), Color32{0, 0, 0, 0});
    Debug::LogError(fmt::format("Emoji/{}: {}", path, failure));
  });
  texture->name = fmt::format("Emoji/{}", name);
  auto sprite = Sprite::Create(texture);
  // The source holds the same texture as the sprite, so resized copies start from this one
  // picture.
  sprite->source = std::make_shared<EmojiSource>(texture);
  return sprite;
}
