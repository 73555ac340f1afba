#pragma once
// Settings assets: authored constants in JSON objects under assets/Settings/, bound to a C++
// class through its field table. Absent fields keep their defaults; unknown fields and wrong
// value types fail the load with one error line.
//
//   struct GameSettings : SettingsAsset {
//     int keyCost = 1;
//     static void Describe(Fields<GameSettings> f) { f("keyCost", &GameSettings::keyCost); }
//   };
//   auto settings = Resources::Load<GameSettings>("Settings/GameSettings");

#include "engine/data/Fields.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

class SettingsAsset {
 public:
  virtual ~SettingsAsset() = default;
  /// After the fields are read: derived values, checks.
  virtual void OnLoaded() {}
};

/// Reads a settings object from JSON text; null with `error` set on failure.
template <class T>
std::shared_ptr<T> ParseSettings(const std::string& fileName, std::string_view text, std::string& error) {
  Json doc;
  if (!ParseJsonText(fileName, text, doc, error)) return nullptr;
  auto asset = std::make_shared<T>();
  LoadContext c(fileName);
  if (!TableOf<T>().ReadObject(asset.get(), doc, c, "settings") || !c.RunDeferred()) {
    error = c.error();
    return nullptr;
  }
  asset->OnLoaded();
  return asset;
}

template <class T>
  requires std::is_base_of_v<SettingsAsset, T>
struct ResourceLoader<T> {
  static constexpr std::array extensions{".json"};
  static std::shared_ptr<T> Load(const ResourceFile& file, std::string& error) {
    std::string text;
    if (!Resources::ReadText(file, text, error)) return nullptr;
    return ParseSettings<T>(file.fileName, text, error);
  }
};
