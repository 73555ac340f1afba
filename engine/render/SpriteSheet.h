#pragma once
// A packed atlas picture cut into named sprites. "Sprites/Atlas.sheet.json" beside
// "Sprites/Atlas.png" lists them (tools/atlas writes both):
//   {"width": 256, "height": 128, "pixelsPerUnit": 100,
//    "sprites": [{"name": "key", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}
// rects in pixels from the picture's bottom-left corner. A sprite of the sheet loads by the
// path "Sprites/Atlas/key", like a sprite of its own file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resources.h"

class Sprite;
class Texture2D;

class SpriteSheet {
 public:
  std::shared_ptr<Texture2D> texture;
  std::vector<std::shared_ptr<Sprite>> sprites;  // in the sheet's order

  /// The sprite of that name; null when the sheet has none.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
};

template <>
struct ResourceLoader<SpriteSheet> {
  static constexpr std::array extensions{".sheet.json"};
  static std::shared_ptr<SpriteSheet> Load(const ResourceFile& file, std::string& error);
};
