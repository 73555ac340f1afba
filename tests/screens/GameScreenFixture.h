#pragma once
// The game screen as the game scene wires it, built in code over a loaded profile: controller,
// window manager, analytics, the advert manager over a fresh simulated network, a camera, the
// pointer, and the screen with its top panel, popups, level-end panels and error marks. Levels
// come from templates written into the test's asset folder; hint texts are put into the
// current language. Frames pump the advert network as the app's frame loop does.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "components/controls/StandartControls.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "foundation/LocaleService.h"
#include "game/GameLoader.h"
#include "game/BaseLevel.h"
#include "game/BaseTrigger.h"
#include "game/GameController.h"
#include "monetization/AdsManager.h"
#include "monetization/AnalyticsService.h"
#include "monetization/YandexMetricaProvider.h"
#include "platform/AdsNetwork.h"
#include "screens/ErrorWidget.h"
#include "screens/GameWindow.h"
#include "screens/HintWidget.h"
#include "screens/NeedMoreKeysWidget.h"
#include "screens/PreCompleteWidget.h"
#include "screens/RateUsWidget.h"
#include "screens/WindowManager.h"
#include "tests/storage/StorageFixture.h"

namespace screens_test {

/// A level template: a final trigger "Button", an error trigger "Miss", and a hint picture when
/// `picture` names a sprite asset.
inline std::string LevelTemplate(int number, const std::string& picture = "") {
  nlohmann::ordered_json fields = {{"finalTrigger", {{"ref", "Button"}, {"component", "BaseTrigger"}}},
                                   {"errorTriggers", {{{"ref", "Miss"}, {"component", "BaseTrigger"}}}}};
  if (!picture.empty()) fields["hintSprite"] = {{"asset", picture}};
  char name[16];
  std::snprintf(name, sizeof name, "Level%04d", number);
  nlohmann::ordered_json level = {
      {"format", 1},
      {"root",
       {{"name", name},
        {"components", {{{"type", "BaseLevel"}, {"fields", fields}}}},
        {"children",
         {{{"name", "Button"}, {"components", {{{"type", "BaseTrigger"}}}}},
          {{"name", "Miss"}, {"components", {{{"type", "BaseTrigger"}}}}}}}}}};
  return level.dump();
}

class GameScreenTest : public storage_test::ProfileTest {
 protected:
  // Levels 1 to 8 in order; level 2 has a hint picture. One key to start with.
  static constexpr int kLevels = 8;
  static constexpr const char* kGameSettings =
      R"({"levelOrders": [1, 2, 3, 4, 5, 6, 7, 8], "keyCountOnStart": 1, "hintCostInKeys": 1, "addKeyForReward": 1,
          "skipCostInKeys": 2})";

  void SetUp() override {
    ProfileTest::SetUp();
    RegisterAllComponents();
    Write("Settings/GameSettings.json", kGameSettings);
    SettingsInstance<GameSettings>::Forget();
    Write("Sprites/hint.json", R"({"shape": "Circle"})");
    for (int n = 1; n <= kLevels; ++n) Write(LevelFile(n), LevelTemplate(n, n == 2 ? "Sprites/hint" : ""));
    LoadProfile();
    ForgetProcessState();
    input = world.AddSystem(std::make_unique<InputSystem>());
    BuildScene();
  }
  void TearDown() override {
    GameLoader::instance = nullptr;
    Object::Destroy(screen->gameObject());
    Step();
    ForgetProcessState();
    Analytics::YandexMetricaProvider::isProfileReady = nullptr;
    ProfileTest::TearDown();
  }
  /// What outlives a world: the advert network, the window registry, the texts, two flags.
  static void ForgetProcessState() {
    AdsNetwork::Reset();
    WindowManager::ResetForTests();
    Core::Services::LocaleService::Forget();
    GameWindow::showErrorOnScreenCenter = false;
    Analytics::AnalyticsService::isInternet = false;
  }

  static std::string LevelFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Levels/Level%04d.json", number);
    return name;
  }
  void Write(const std::string& relative, const std::string& text) {
    auto path = temp.path() / "assets" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  template <class T>
  T* Make(const char* name, Transform* parent, bool active = true) {
    GameObject* o = GameObject::Create(name, parent);
    T* c = o->AddComponent<T>();
    if (!active) o->SetActive(false);
    return c;
  }
  GameObject* Object(const char* name, Transform* parent, bool active = true) {
    GameObject* o = GameObject::Create(name, parent);
    if (!active) o->SetActive(false);
    return o;
  }
  HintWidget* MakeHintPopup(const char* name, bool secondHintButton) {
    HintWidget* popup = Make<HintWidget>(name, screen->transform(), false);
    Transform* t = popup->transform();
    popup->costText = Make<TextLabel>("Cost", t);
    popup->hintText = Make<TextLabel>("Text", t);
    popup->hintText2 = Make<TextLabel>("Text2", t, false);
    popup->image = Make<Image>("Picture", t, false);
    popup->imageKey = Make<Image>("Key", t);
    if (secondHintButton) {
      popup->getHintButton = Object("SecondHint", t);
      popup->number2 = Object("Number2", t);
    }
    return popup;
  }

  void BuildScene() {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    manager = Make<WindowManager>("Managers", nullptr);
    controller = Make<GameController>("Game", nullptr);
    Make<Analytics::AnalyticsService>("Analytics", nullptr);
    ads = Make<AdsManager>("Ads", nullptr);

    GameObject* windowObject = GameObject::Create("GameWindow");
    windowObject->SetActive(false);  // wired first, started after
    screen = windowObject->AddComponent<GameWindow>();
    Transform* t = windowObject->transform();
    screen->levelContainer = Object("LevelUI", t)->transform();
    controller->levelContainer = Object("Level", t)->transform();
    controller->gameWindow = screen;

    screen->hintObject = Object("Hint", t);
    screen->buttonSkip = Object("Skip", t);
    screen->keyCountText = Make<TextLabel>("Keys", t);
    screen->iconWatchedAd = Object("AdIcon", t, false);
    screen->topPanelGraphicRaycaster = Make<CanvasGroup>("TopPanel", t);
    screen->currentLongLevelText = Make<TextLabel>("LevelNumber", t);

    controls = Make<StandartControls>("Controls", t);
    controls->answerGrid = Make<AnswerGrid>("AnswerGrid", controls->transform(), false);
    screen->standartControls = controls;
    screen->errorContainer = Object("ErrorMarks", t)->transform();
    ErrorWidget* mark = Make<ErrorWidget>("ErrorMark", screen->errorContainer.get(), false);
    mark->canvasGroup = mark->gameObject()->AddComponent<CanvasGroup>();
    mark->playProgramAnimation = true;
    screen->errorWidget = mark;

    screen->preCompleteWidget = Make<PreCompleteWidget>("PreComplete", t, false);
    screen->completeWidget = Object("CompletePanel", t, false);
    screen->buttonNextLevel = Object("NextLevel", screen->completeWidget->transform());
    screen->buttonWatchAd = Object("WatchAd", screen->completeWidget->transform(), false);
    screen->currentWinLevelText = Make<TextLabel>("WinText", screen->completeWidget->transform());
    rateUs = Make<RateUsWidget>("RateUs", t, false);
    screen->rateUsWidget = rateUs->gameObject();

    screen->hintWidget = MakeHintPopup("HintPopup", true);
    screen->bigPicHintWidget = MakeHintPopup("PictureHintPopup", false);
    screen->getMoreKeysWidget = Make<NeedMoreKeysWidget>("GetMoreKeys", t, false);
    screen->needMoreKeysWidget = Make<NeedMoreKeysWidget>("NeedMoreKeys", t, false);
    screen->adNotReadyWidget = Object("AdNotReady", t, false);
    windowObject->SetActive(true);
  }

  /// Frames as the app steps them: the advert network is pumped at the start of each.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      AdsNetwork::Current().Pump(kDt);
      Step();
    }
  }
  /// Up to the first level: the screen loads it on its second frame; the advert network has
  /// initialised and loaded a video by then.
  void StartGame() {
    Frames(5);
    ASSERT_TRUE(controller->currentLevel) << "the first level did not load";
  }

  UserRecord& Profile() { return User(); }
  int Keys() { return User().keyCount.GetValue(); }
  int Help(int level) { return UserDBManager::userHelpLevel->GetHelp(level); }
  static bool Shown(const GameObject* o) { return o && o->activeSelf(); }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
  }

  /// The app-analytics events since the last call, as "event" or "event:result", with the
  /// advert placement as "event:placement:result".
  std::vector<std::string> AppEvents() {
    auto& sdk = dynamic_cast<RecordingAppAnalyticsSdk&>(Platform::AppAnalytics());
    std::vector<std::string> out;
    for (size_t i = seenLines_; i < sdk.out.lines.size(); ++i) {
      auto line = nlohmann::json::parse(sdk.out.lines[i]);
      if (!line.contains("event")) continue;
      std::string text = line["event"].get<std::string>();
      const auto& params = line["params"];
      if (params.contains("placement")) text += ":" + params["placement"].get<std::string>();
      if (params.contains("result")) text += ":" + params["result"].get<std::string>();
      out.push_back(text);
    }
    seenLines_ = sdk.out.lines.size();
    return out;
  }
  /// Scripts what the next (or showing) video does.
  static void Ad(AdOutcome outcome) { AdsNetwork::Current().Script(outcome); }
  /// The start-up's music source, on a loader that is never started here; TearDown forgets it.
  AudioSource* MakeMusic() {
    GameObject* loaderObject = GameObject::Create("Loader");
    loaderObject->SetActive(false);
    auto* loader = loaderObject->AddComponent<GameLoader>();
    loader->music = Make<AudioSource>("Music", nullptr);
    GameLoader::instance = loader;
    return loader->music.get();
  }

  InputSystem* input = nullptr;
  WindowManager* manager = nullptr;
  GameController* controller = nullptr;
  AdsManager* ads = nullptr;
  GameWindow* screen = nullptr;
  StandartControls* controls = nullptr;
  RateUsWidget* rateUs = nullptr;

 private:
  LogCapture quiet_;  // the game's own lines; tests that check them capture inside this one
  size_t seenLines_ = 0;
};

}  // namespace screens_test
