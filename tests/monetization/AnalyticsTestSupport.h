#pragma once
// A headless world with the desktop services in a fresh data folder (so the analytics SDKs write
// their real files there) and the offline probe, plus helpers to start the analytics service and
// read what each provider's SDK wrote.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/SettingsInstance.h"
#include "game/GameController.h"
#include "monetization/AnalyticsService.h"
#include "monetization/AnalyticsSettings.h"
#include "monetization/YandexMetricaProvider.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldFixture.h"

class AnalyticsTest : public WorldFixture {
 protected:
  void SetUp() override {
    DataFolder::Set(data_.path());
    Platform::InstallDesktop(/*window=*/false);
    Analytics::AnalyticsService::isInternet = false;
  }
  void TearDown() override {
    Analytics::YandexMetricaProvider::isProfileReady = nullptr;
    Analytics::AnalyticsService::isInternet = false;
    SettingsInstance<AnalyticsSettings>::Forget();
    Resources::SetRoots(savedRoots_);
    Platform::Reset();
    DataFolder::Reset();
  }

  /// The service on its own object, started.
  Analytics::AnalyticsService* StartService() {
    auto* service = GameObject::Create("Analytics")->AddComponent<Analytics::AnalyticsService>();
    Step();
    return service;
  }
  GameController* CreateController() {
    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    Step();
    return controller;
  }

  /// The lines in analytics/<provider>.jsonl of the data folder; none when there is no file.
  std::vector<std::string> Lines(const std::string& provider) const {
    std::vector<std::string> lines;
    std::ifstream in(data_.path() / "analytics" / (provider + ".jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  /// The settings asset, from an asset folder of the test's own laid over the shipped one.
  void PointProbeAt(const std::string& url) {
    std::filesystem::create_directories(assets_.path() / "Settings");
    std::ofstream(assets_.path() / "Settings" / "AnalyticsSettings.json")
        << R"({ "connectionCheckUrl": ")" << url << R"(" })";
    Resources::SetRoots({QUIRK_ASSETS_DIR, assets_.path()});
    SettingsInstance<AnalyticsSettings>::Forget();
    Resources::UnloadUnusedAssets();  // the world's cache would hand back the asset read before
  }

  /// Frames with the device services pumped, until `done` or a few seconds of wall time pass.
  template <class Pred>
  bool RunUntil(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      Platform::Pump();
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  const std::filesystem::path& dataFolder() const { return data_.path(); }

 private:
  LogCapture quiet_;  // the service's own lines; tests that check them capture inside this one
  TempFolder data_;
  TempFolder assets_;
  std::vector<std::filesystem::path> savedRoots_ = Resources::Roots();
};
