#pragma once
// Editor drawing aids. The game has no scene view, so they draw nothing; callers keep their
// editor drawing code unchanged.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

class GUISkin;  // an editor-only skin; the game never has one

class GizmosUtils {
 public:
  static void DrawText(const GUISkin* skin, std::string_view text, Vector3 position,
                       std::optional<Color> color = std::nullopt, int fontSize = 0, float yOffset = 0.0f) {}
};
