#pragma once
// Built-in shape sprites, drawn with anti-aliased edges from signed distances, so that demo
// levels look clean without painted art. Shapes are made once per kind, size and colour and
// shared; white shapes tinted by the renderer's colour are the cheap way to get many colours.
// Their sprites carry a source that draws them again at the size they cover on screen, and
// their own picture is made only when it is first read.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

enum class ShapeKind { Circle, RoundedRect, Triangle, Star, Ring };

class Shapes {
 public:
  /// A square sprite of `sizePx` pixels (at 100 pixels per unit), pivot at the centre. The
  /// rounded rectangle carries a border so that a sliced image keeps its corners round.
  static std::shared_ptr<Sprite> Get(ShapeKind kind, Color color = Color::white(), int sizePx = 128);
  /// The shape's texture alone, `sizePx` pixels square, made anew.
  static std::shared_ptr<Texture2D> Draw(ShapeKind kind, Color color, int sizePx);
  /// "Circle", "RoundedRect", "Triangle", "Star", "Ring".
  static std::optional<ShapeKind> KindFromName(std::string_view name);
  static std::string_view Name(ShapeKind kind);
  /// Coverage (0..1) of the shape at a point of a size x size square, pixel units.
  static float Coverage(ShapeKind kind, float size, Vector2 point);
};
