#pragma once
// One headless run of the real game in a temporary folder: `data/` is its data folder, `assets/`
// an asset folder searched before the built-in one (with a play order of the test's own when
// one is given), `input.jsonl` the scripted input and `log.txt` the log.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"

class HeadlessGame {
 public:
  /// An empty `levelOrders` keeps the game's own play order.
  explicit HeadlessGame(const std::vector<int>& levelOrders = {}) {
    std::filesystem::create_directories(assets() / "Settings");
    if (levelOrders.empty()) return;
    std::ifstream in(std::string(QUIRK_ASSETS_DIR) + "/Settings/GameSettings.json");
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    settings["levelOrders"] = levelOrders;
    std::ofstream(assets() / "Settings" / "GameSettings.json") << settings.dump(1);
  }

  std::filesystem::path folder() const { return folder_.path(); }
  std::filesystem::path assets() const { return folder_.path() / "assets"; }
  std::filesystem::path data() const { return folder_.path() / "data"; }

  /// Runs `frames` frames of `input` with seed 1; the exit code.
  int Run(const std::string& input, int frames, const std::vector<std::string>& extra = {}) const {
    std::ofstream(folder_.path() / "input.jsonl") << input;
    std::vector<std::string> args{"--headless", "--frames",   std::to_string(frames), "--seed",
                                  "1",          "--assets",   assets().string(),      "--data-dir",
                                  data().string(), "--input", (folder_.path() / "input.jsonl").string(),
                                  "--log",      (folder_.path() / "log.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args);
  }

  std::string Log() const {
    std::ifstream in(folder_.path() / "log.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  TempFolder folder_;
};
