#pragma once
// A named look for text: the face it belongs to, a face colour that multiplies the label's
// colour, and an outline. Presets are registered by name so that settings can refer to them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class Font;

class FontMaterial {
 public:
  std::string name;
  std::shared_ptr<Font> font;  // null: the label's own font
  Color faceColor = Color::white();
  float outlineWidth = 0.0f;  // fraction of the font size (0.1: a tenth of an em)
  Color outlineColor = Color::black();

  static std::shared_ptr<FontMaterial> Create(std::string name, std::shared_ptr<Font> font = nullptr,
                                              Color faceColor = Color::white(), float outlineWidth = 0.0f,
                                              Color outlineColor = Color::black());
  /// Registers (or replaces) the preset under its name.
  static void Register(std::shared_ptr<FontMaterial> material);
  /// The preset of that name; null, with one error line, when there is none.
  static std::shared_ptr<FontMaterial> Find(std::string_view name);
  static void ClearPresets();

  /// A font material file: its fields as a JSON object (the name is its resource path).
  static void Describe(Fields<FontMaterial> f);
};
