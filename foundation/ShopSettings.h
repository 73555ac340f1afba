/*
 * Describes the shop list as data: ShopSettings holds the rows, and each ShopItemData row carries
 * icon, text and colour choices. The Describe() functions pair field names with members, and the
 * EnumNames() overloads pair enumerators with their names.
 */
#pragma once
// The rows of the shop list: a key for watching a rewarded video. Loaded from
// "Settings/ShopSettings".

#include <array>
#include <string>
#include <vector>

#include "engine/data/SettingsAsset.h"
#include "foundation/AbstractScrollableItemData.h"

enum class LeftIcon { Hint = 0 };
enum class RightIcon { Free = 0 };
enum class Stroke { Free = 0 };
// The unnamed argument only selects the overload by its type. A new enumerator needs its own pair
// here as well.
constexpr auto EnumNames(LeftIcon) { return std::array{std::pair{LeftIcon::Hint, "Hint"}}; }
constexpr auto EnumNames(RightIcon) { return std::array{std::pair{RightIcon::Free, "Free"}}; }
constexpr auto EnumNames(Stroke) { return std::array{std::pair{Stroke::Free, "Free"}}; }

class ShopItemData : public AbstractScrollableItemData {
 public:
  LeftIcon leftIconType = LeftIcon::Hint;
  RightIcon rightIconType = RightIcon::Free;
  bool isDescriptionLocalized = false;  // itemDescription is a localisation id
  std::string itemDescription;
  bool isRightTextLocalized = false;
  Stroke strokeType = Stroke::Free;
  Color descriptionColor = Color::black();

  // The list is kept by hand: a new member stays undescribed until it is added here.
  static void Describe(Fields<ShopItemData> f) {
    f("leftIconType", &ShopItemData::leftIconType);
    f("rightIconType", &ShopItemData::rightIconType);
    f("isDescriptionLocalized", &ShopItemData::isDescriptionLocalized);
    f("itemDescription", &ShopItemData::itemDescription);
    f("isRightTextLocalized", &ShopItemData::isRightTextLocalized);
    f("strokeType", &ShopItemData::strokeType);
    f("descriptionColor", &ShopItemData::descriptionColor);
  }
};

class ShopSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/ShopSettings";
  // Borrowed pointer, null while the asset is missing, so test it before reading data.
  static ShopSettings* Instance();

  std::vector<ShopItemData> data;

  static void Describe(Fields<ShopSettings> f) { f("data", &ShopSettings::data); }
};
