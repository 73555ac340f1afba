/*
 * Loads textures, sprites, fonts and font materials from resource files, each through its own
 * ResourceLoader specialization. JSON files pass through ReadFieldsFile, which fills a struct by
 * way of its Describe table; the small structs here hold such settings until the real asset is
 * made. The Load functions share one contract: null with the reason in `error` on failure,
 * otherwise an asset named by its resource path. A sprite from a picture file builds on the
 * texture loader.
 */
#include "engine/render/RenderResources.h"

#include <filesystem>

#include "engine/data/Fields.h"
#include "engine/data/JsonText.h"
#include "engine/render/Emoji.h"
#include "engine/render/Font.h"
#include "engine/render/FontMaterial.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"

namespace {
// What a sprite's side file or shape description may say.
struct SpriteImport {
  // Shape, size and color take effect only for a built-in shape; in the side file of a picture
  // only the three fields after them do.
  std::string shape;
  int size = 128;
  Color color = Color::white();
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
  static void Describe(Fields<SpriteImport> f) {
    f("shape", &SpriteImport::shape);
    f("size", &SpriteImport::size);
    f("color", &SpriteImport::color);
    f("pixelsPerUnit", &SpriteImport::pixelsPerUnit);
    f("pivot", &SpriteImport::pivot);
    f("border", &SpriteImport::border);
  }
};

struct SystemFont {
  std::string system;
  int face = 0;
  static void Describe(Fields<SystemFont> f) {
    f("system", &SystemFont::system);
    f("face", &SystemFont::face);
  }
};

/// Reads a JSON object of fields into `out`; false with `error` naming the file and the place.
template <class R>
bool ReadFieldsFile(const std::string& fileName, const std::string& text, R& out, std::string& error) {
  Json doc;
  if (!ParseJsonText(fileName, text, doc, error)) return false;
  LoadContext c(fileName);
  // The deferred steps run only once the whole object has been read without a mistake; either
  // failure is reported from the same context.
  if (!TableOf<R>().ReadObject(&out, doc, c, "asset") || !c.RunDeferred()) {
    error = c.error();
    return false;
  }
  return true;
}

template <class R>
bool ReadFieldsFile(const ResourceFile& file, R& out, std::string& error) {
  std::string text;
  if (!Resources::ReadText(file, text, error)) return false;
  return ReadFieldsFile(file.fileName, text, out, error);
}

bool IsJson(const ResourceFile& file) { return file.fullPath.extension() == ".json"; }
}  // namespace

void FontMaterial::Describe(Fields<FontMaterial> f) {
  f("font", &FontMaterial::font);
  f("faceColor", &FontMaterial::faceColor);
  f("outlineWidth", &FontMaterial::outlineWidth);
  f("outlineColor", &FontMaterial::outlineColor);
}

std::shared_ptr<Texture2D> ResourceLoader<Texture2D>::Load(const ResourceFile& file, std::string& error) {
  auto texture = Texture2D::Load(file.fullPath.string());
  if (!texture) {
    error = file.fileName + ": not a readable PNG picture";
    return nullptr;
  }
  texture->name = file.path;
  return texture;
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(const ResourceFile& file, std::string& error) {
  SpriteImport import;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<const SpriteSource> source;
  if (IsJson(file)) {
    if (!ReadFieldsFile(file, import, error)) return nullptr;
    auto kind = Shapes::KindFromName(import.shape);
    if (!kind) {
      error = file.fileName + ": /shape: expected one of Circle, RoundedRect, Triangle, Star, Ring";
      return nullptr;
    }
    auto shape = Shapes::Get(*kind, import.color, import.size);
    texture = shape->texture;
    source = shape->source;
    // A border left at its default, or written with that same value, gives way to the shape's own.
    if (import.border == Vector4{}) import.border = shape->border;
  } else {
    std::filesystem::path side = file.fullPath;
    // Only the last extension is swapped, so star.png looks for star.sprite.json. The file is
    // optional: without it the defaults of SpriteImport stand.
    side.replace_extension(".sprite.json");
    if (std::filesystem::exists(side)) {
      // The side file shares the picture's path but gets a file name of its own, so that errors in
      // its fields name the file that has the mistake.
      ResourceFile sideFile{file.path, file.path + ".sprite.json", side};
      if (!ReadFieldsFile(sideFile, import, error)) return nullptr;
    }
    texture = ResourceLoader<Texture2D>::Load(file, error);
    if (!texture) return nullptr;
  }
  auto sprite = Sprite::Create(texture, {}, import.pivot, import.pixelsPerUnit, import.border);
  sprite->name = file.path;
  // Null for a picture file; only a built-in shape sets a source here.
  sprite->source = source;
  return sprite;
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::LoadWithoutFile(std::string_view path, std::string& error) {
  constexpr std::string_view kFolder = "Emoji/";
  // Null with `error` untouched means that the path is not an emoji path, unlike the failure
  // below, which fills in a message.
  if (!path.starts_with(kFolder)) return nullptr;
  auto sprite = Emoji::Load(path.substr(kFolder.size()), error);
  if (!sprite) {
    error = fmt::format("{}: {}", path, error);
    return nullptr;
  }
  sprite->name = std::string(path);
  return sprite;
}

std::shared_ptr<Font> ResourceLoader<Font>::Load(const ResourceFile& file, std::string& error) {
  std::shared_ptr<Font> font;
  if (IsJson(file)) {
    SystemFont system;
    if (!ReadFieldsFile(file, system, error)) return nullptr;
    font = Font::System(system.system, system.face);
    if (!font) {
      error = file.fileName + ": /system: expected one of DejaVuSans, NotoSansCJK, Garuda (face 0..4 for NotoSansCJK)";
      return nullptr;
    }
  } else {
    font = Font::Load(file.fullPath.string());
    if (!font) {
      error = file.fileName + ": not a readable font";
      return nullptr;
    }
  }
  font->name = file.path;
  return font;
}

std::shared_ptr<FontMaterial> ResourceLoader<FontMaterial>::Load(const ResourceFile& file, std::string& error) {
  auto material = std::make_shared<FontMaterial>();
  // Fields are read straight into the asset; a material half filled by a failed read is dropped
  // here and never reaches the caller.
  if (!ReadFieldsFile(file, *material, error)) return nullptr;
  material->name = file.path;
  return material;
}
