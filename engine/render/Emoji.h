#pragma once
// Colour pictures from the Noto Color Emoji font (Debian's fonts-noto-color-emoji, SIL Open
// Font Licence, assets/Fonts/LICENSE-NotoColorEmoji.txt), for level art: the sprite path
// "Emoji/elephant" (a name of the table below) or "Emoji/U+1F418" (any single code point the
// font draws). The font holds one bitmap strike; a picture is cut from it once as a square
// texture of kPixels pixels, and drawables ask its sprite for sharper or smaller copies at the
// size they cover on screen (Sprite::Covering), each made once and kept. FreeType reads the
// font's colour bitmaps; a sprite's picture is cut when it is first read.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Sprite;
class Texture2D;

class Emoji {
 public:
  struct Name {
    std::string_view name;
    char32_t codePoint;
  };

  /// Side of the square picture that the font gives, in pixels (1.28 units at 100 per unit).
  static constexpr int kPixels = 128;
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  /// The names level authors use, sorted by name.
  static std::span<const Name> Names();
  /// The code point of a name of the table or of "U+<hex>"; empty for anything else.
  static std::optional<char32_t> CodePointOf(std::string_view name);
  /// The picture of `name` as a sprite (pivot in the middle, 100 pixels per unit), or null with
  /// `error` saying why: an unknown name, a code point the font does not draw, no font.
  static std::shared_ptr<Sprite> Load(std::string_view name, std::string& error);
  /// The kPixels x kPixels picture of one code point, or null when the font lacks it.
  static std::shared_ptr<Texture2D> Render(char32_t codePoint, std::string& error);
};
