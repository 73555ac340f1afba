#pragma once
// One localised text and the ids that the game names as constants.

#include <string>

namespace Core::Services {

struct LocaleData {
  std::string LocaleId;
  std::string Text;

  /// "[id=<id>, Text=<text>]", for logs.
  std::string ToString() const { return "[id=" + LocaleId + ", Text=" + Text + "]"; }
};

struct LocaleConst {
  // Kept with the other ids though nothing looks it up.
  static constexpr const char* AIM_TIME = "ids_aim_time";
};

}  // namespace Core::Services
