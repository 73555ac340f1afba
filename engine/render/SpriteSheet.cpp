/*
 * Reads a sheet's JSON into sprites that share one texture, and finds them again by short name.
 * Load fetches the texture before it walks the entries, because each rect is tested against the
 * texture's size. The first bad entry abandons the whole sheet, with its place written to `error`.
 * Load stores names with the sheet's path in front, and Find matches their endings.
 */
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// The strict size test keeps the index of the preceding character in range, and the slash stops
// partial matches: "key" finds "Sprites/Atlas/key" but not "Sprites/Atlas/monkey". With duplicate
// names the first in the list wins.
std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  for (const auto& sprite : sprites)
    if (sprite->name.size() > name.size() && sprite->name.ends_with(name) &&
        sprite->name[sprite->name.size() - name.size() - 1] == '/')
      return sprite;
  return nullptr;
}

namespace {
// May have filled part of `out` by the time it returns false, so a caller must drop the array on
// failure.
bool ReadNumbers(const nlohmann::json& j, size_t count, float* out) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

std::shared_ptr<SpriteSheet> ResourceLoader<SpriteSheet>::Load(const ResourceFile& file, std::string& error) {
  std::string text;
  if (!Resources::ReadText(file, text, error)) return nullptr;
  // With exceptions off, malformed text yields a discarded value, which the object test below
  // rejects.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&](const std::string& where, const std::string& what) {
    error = file.fileName + ": " + where + ": " + what;
    return nullptr;
  };
  if (!doc.is_object()) return fail("", "expected a JSON object");
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->texture = Resources::Load<Texture2D>(file.path);
  if (!sheet->texture) return fail("", "no picture " + file.path + ".png beside it");
  float pixelsPerUnit = 100.0f;
  if (doc.contains("pixelsPerUnit")) {
    if (!doc["pixelsPerUnit"].is_number() || doc["pixelsPerUnit"].get<float>() <= 0)
      return fail("/pixelsPerUnit", "expected a positive number");
    pixelsPerUnit = doc["pixelsPerUnit"].get<float>();
  }
  if (!doc.contains("sprites") || !doc["sprites"].is_array()) return fail("/sprites", "expected an array");
  const auto& list = doc["sprites"];
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = "/sprites/" + std::to_string(i);
    const auto& entry = list[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty())
      return fail(at + "/name", "expected a name");
    float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
    if (!entry.contains("rect") || !ReadNumbers(entry["rect"], 4, rect)) return fail(at + "/rect", "expected [x, y, w, h]");
    // Touching the far edge is allowed: in a picture 256 wide, x 200 with w 56 passes and w 57
    // fails.
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > float(sheet->texture->width()) ||
        rect[1] + rect[3] > float(sheet->texture->height()))
      return fail(at + "/rect", "outside the picture");
    if (entry.contains("pivot") && !ReadNumbers(entry["pivot"], 2, pivot)) return fail(at + "/pivot", "expected [x, y]");
    if (entry.contains("border") && !ReadNumbers(entry["border"], 4, border))
      return fail(at + "/border", "expected [left, bottom, right, top]");
    auto sprite = Sprite::Create(sheet->texture, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]},
                                 pixelsPerUnit, {border[0], border[1], border[2], border[3]});
    sprite->name = file.path + "/" + entry["name"].get<std::string>();
    sheet->sprites.push_back(std::move(sprite));
  }
  return sheet;
}
