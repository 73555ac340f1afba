/*
 * Builds font materials and keeps the named presets in one map for the whole process, which shares
 * ownership of them with whoever else holds them.
 */
#include "engine/render/FontMaterial.h"

#include <map>

#include "engine/core/Debug.h"

namespace {
// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<FontMaterial>, std::less<>>& Presets() {
  static std::map<std::string, std::shared_ptr<FontMaterial>, std::less<>> presets;
  return presets;
}
}  // namespace

std::shared_ptr<FontMaterial> FontMaterial::Create(std::string name, std::shared_ptr<Font> font, Color faceColor,
                                                   float outlineWidth, Color outlineColor) {
  auto m = std::make_shared<FontMaterial>();
  m->name = std::move(name);
  m->font = std::move(font);
  m->faceColor = faceColor;
  m->outlineWidth = outlineWidth;
  m->outlineColor = outlineColor;
  return m;
}

void FontMaterial::Register(std::shared_ptr<FontMaterial> material) {
  if (!material) return;
  // The key is a copy of the name, so renaming a material later does not move its entry.
  Presets()[material->name] = std::move(material);
}

std::shared_ptr<FontMaterial> FontMaterial::Find(std::string_view name) {
  auto it = Presets().find(name);
  if (it != Presets().end()) return it->second;
  Debug::LogError(fmt::format("No font material named '{}'", name));
  return nullptr;
}

void FontMaterial::ClearPresets() { Presets().clear(); }
