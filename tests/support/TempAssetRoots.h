#pragma once
// Asset roots in a temporary folder for one test; the roots in force before come back after.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "tests/support/TempFolder.h"

class TempAssetRoots {
 public:
  /// The roots, as folders below the temporary one ("" is the folder itself); `keepBuiltIn` puts
  /// the game's own assets first.
  explicit TempAssetRoots(std::vector<std::string> folders, bool keepBuiltIn = false) : saved_(Resources::Roots()) {
    std::vector<std::filesystem::path> roots;
    if (keepBuiltIn) roots.emplace_back(QUIRK_ASSETS_DIR);
    for (const auto& f : folders) roots.push_back(f.empty() ? folder_.path() : folder_.path() / f);
    Resources::SetRoots(std::move(roots));
  }
  ~TempAssetRoots() { Resources::SetRoots(saved_); }
  TempAssetRoots(const TempAssetRoots&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }
  /// Writes a file below the temporary folder, making its folders.
  void Write(const std::string& relative, const std::string& text) const {
    auto path = folder_.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::vector<std::filesystem::path> saved_;
  TempFolder folder_;
};
