#pragma once
// How the render assets load by path:
//   textures        "Pictures/x.png"
//   sprites         "Sprites/x.png", with an optional "x.sprite.json" beside it giving
//                   pixelsPerUnit (100), pivot ([0.5, 0.5]) and border ([l, b, r, t] pixels);
//                   or "Sprites/x.json" describing a built-in shape: {"shape": "Star",
//                   "size": 128, "color": "#ffffff"} plus the same three fields;
//                   or "Emoji/elephant", "Emoji/U+1F418": a picture of the emoji font (Emoji.h);
//                   or "Sprites/Atlas/key": a sprite of a packed sheet (SpriteSheet.h)
//   fonts           "Fonts/x.ttf" (.otf, .ttc), or "Fonts/x.json" naming a font the system
//                   provides: {"system": "DejaVuSans" | "NotoSansCJK" | "Garuda", "face": 0}
//   font materials  "Fonts/x.json": the FontMaterial fields
// Fields holding them are authored as {"asset": "Sprites/key"}.

#include <array>
#include <memory>
#include <string>

#include "engine/data/Resources.h"

class Texture2D;
class Sprite;
class Font;
class FontMaterial;

template <>
struct ResourceLoader<Texture2D> {
  static constexpr std::array extensions{".png"};
  static std::shared_ptr<Texture2D> Load(const ResourceFile& file, std::string& error);
};

template <>
struct ResourceLoader<Sprite> {
  static constexpr std::array extensions{".png", ".json"};
  static std::shared_ptr<Sprite> Load(const ResourceFile& file, std::string& error);
  static std::shared_ptr<Sprite> LoadWithoutFile(std::string_view path, std::string& error);
};

template <>
struct ResourceLoader<Font> {
  static constexpr std::array extensions{".json", ".ttf", ".otf", ".ttc"};
  static std::shared_ptr<Font> Load(const ResourceFile& file, std::string& error);
};

template <>
struct ResourceLoader<FontMaterial> {
  static constexpr std::array extensions{".json"};
  static std::shared_ptr<FontMaterial> Load(const ResourceFile& file, std::string& error);
};
