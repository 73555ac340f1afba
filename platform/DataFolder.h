#pragma once
// The persistent data folder: the profile, notifications, device id and analytics lines live here.
// Chosen once, before the services that keep files are first used: the folder given with
// --data-dir (Set), else $XDG_DATA_HOME/quirk, else ~/.local/share/quirk. Created on first use.
// Main thread only.

#include <filesystem>

class DataFolder {
 public:
  /// The folder from the command line. A relative path is taken from the current directory.
  static void Set(const std::filesystem::path& folder);
  /// The folder, made (with its parents) on the first call after Set or Reset. Always an absolute
  /// path; if it cannot be made, that is logged once and the files kept in it fail to save.
  static const std::filesystem::path& Path();
  /// The folder Path gives, without making it (for checks made before anything is opened).
  static std::filesystem::path Where();
  /// Back to the environment's choice; nothing is made until the next Path.
  static void Reset();

  /// The choice made from the environment. Empty or relative values are ignored, as the XDG
  /// rules ask; `home` is tried before the account's home directory.
  static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);

 private:
  static inline std::filesystem::path chosen_;
  static inline std::filesystem::path path_;
};
