// The settings window: switches saved and applied, the language order, the contact mail; and
// the switch's knob and colour.

#include "engine/audio/AudioSource.h"
#include "engine/render/RectTransform.h"
#include "game/GameLoader.h"
#include "screens/SettingsWindow.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;
using Core::Services::LocaleService;

namespace {
// Builds a closed settings window with three switches and a language label, plus a loader that
// holds the music source. Tests set the profile with SetFlags(), open the window with Show() and
// then work the switches directly.
class SettingsWindowTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    StartGame();
    GameObject* loaderObject = GameObject::Create("Loader");
    loaderObject->SetActive(false);  // its start-up is not wanted here, only its music source
    GameLoader* loader = loaderObject->AddComponent<GameLoader>();
    music = GameObject::Create("Music")->AddComponent<AudioSource>();
    loader->music = music;
    // The loader's object is inactive, so the shared pointer is set by hand for the music switch
    // to find the source through it.
    GameLoader::instance = loader;

    GameObject* windowObject = GameObject::Create("SettingsWindow");
    windowObject->SetActive(false);
    settings = windowObject->AddComponent<SettingsWindow>();
    settings->musicSwitcher = MakeSwitch("Music", windowObject->transform());
    settings->soundSwitcher = MakeSwitch("Sound", windowObject->transform());
    settings->vibrationSwitcher = MakeSwitch("Vibration", windowObject->transform());
    settings->langText = Make<TextLabel>("Language", windowObject->transform());
    // The cast throws when the installed haptics are not the recording ones, so a wrong platform
    // set-up fails here.
    haptics = &dynamic_cast<RecordingHaptics&>(Platform::Haptics());
  }
  void TearDown() override {
    // The pointer is static and would otherwise carry this test's loader over into the next test.
    GameLoader::instance = nullptr;
    GameScreenTest::TearDown();
  }
  RectTransform* Rect(const char* name, Transform* parent, float x) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetSizeDelta({80, 80});
    rt->SetLocalPosition({x, 0, 0});
    return rt;
  }
  // The off end is at -50 and the on end at 50, so the knob travels 100 units. The knob and the
  // switch each have an Image: the knob's is `buttonImage`, the switch's own is the background
  // that changes colour.
  Switcher* MakeSwitch(const char* name, Transform* parent) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    o->AddComponent<Image>();
    Switcher* s = o->AddComponent<Switcher>();
    s->leftTransform = Rect("Off", o->transform(), -50);
    s->rightTransform = Rect("On", o->transform(), 50);
    RectTransform* knob = Rect("Knob", o->transform(), -50);
    s->buttonTransform = knob;
    s->buttonImage = knob->gameObject()->AddComponent<Image>();
    return s;
  }
  // Call it before Show(), which puts the switches at the profile's values.
  void SetFlags(bool musicOn, bool sound, bool vibration) {
    Profile().isMusic = musicOn;
    Profile().isSound = sound;
    Profile().isVibration = vibration;
    Profile().Save();
  }

  SettingsWindow* settings = nullptr;
  AudioSource* music = nullptr;
  RecordingHaptics* haptics = nullptr;
};
}  // namespace

TEST_F(SettingsWindowTest, OpeningPutsEachKnobAtTheProfilesStateNextFrameWithoutAChangeEvent) {
  // The flags differ so that both ends of the travel are checked. `state` is right as soon as
  // Show() returns, while the knob's position is read a frame later.
  SetFlags(true, false, true);
  int changes = 0;
  settings->musicSwitcher->onChangeState.Add([&](bool) { ++changes; });
  settings->Show();
  EXPECT_TRUE(settings->musicSwitcher->state);
  EXPECT_FALSE(settings->soundSwitcher->state);
  Frames(1);
  EXPECT_EQ(settings->musicSwitcher->buttonTransform->localPosition().x, 50);
  EXPECT_EQ(settings->soundSwitcher->buttonTransform->localPosition().x, -50);
  EXPECT_EQ(changes, 0);
}

TEST_F(SettingsWindowTest, SwitchesAreSavedAndAppliedOncePerChangeAcrossOpenings) {
  SetFlags(true, true, false);
  // The source is started by hand to match the profile, so that switching music off has something
  // to stop.
  music->SetEnabled(true);
  settings->Show();
  settings->Close();
  settings->Show();  // handlers attached again: still one save per change

  settings->musicSwitcher->SwapState();
  EXPECT_FALSE(Profile().isMusic);
  EXPECT_FALSE(music->enabled()) << "music off stops the music source at once";
  settings->musicSwitcher->SwapState();
  EXPECT_TRUE(music->enabled());

  settings->soundSwitcher->SwapState();
  EXPECT_FALSE(Profile().isSound);

  haptics->pulses.clear();
  settings->vibrationSwitcher->SwapState();
  EXPECT_TRUE(Profile().isVibration);
  // One change leaves two records. A handler left over from the first opening would run as well
  // and make it four.
  EXPECT_EQ(haptics->pulses.size(), 2u) << "switched on: one pulse (vibration and impact)";
  settings->vibrationSwitcher->SwapState();
  EXPECT_EQ(haptics->pulses.size(), 2u) << "switched off: nothing";

  settings->Close();
  // The switch itself still turns, from on to off, but the profile keeps the value it had when the
  // window closed.
  settings->musicSwitcher->SwapState();
  EXPECT_TRUE(Profile().isMusic) << "a closed window saves nothing";
}

TEST_F(SettingsWindowTest, TheLanguageButtonStepsThroughTheListBackToEnglish) {
  // One step from the start of the list, one from its middle, and one from its last language,
  // Turkish, which wraps round to the first.
  EXPECT_EQ(SettingsWindow::NextLanguage("English"), "Russian");
  EXPECT_EQ(SettingsWindow::NextLanguage("Korean"), "Japanese");
  EXPECT_EQ(SettingsWindow::NextLanguage("Turkish"), "English");
  EXPECT_EQ(SettingsWindow::NextLanguage("Klingon"), "");

}

TEST_F(SettingsWindowTest, TheContactMailEncodesSubjectAndBody) {
  GameSettings* game = GameSettings::Instance();
  // The spaces around the address must be trimmed. The plus signs, the ampersand and the equals
  // sign are there because, left as they are, they could be read as spaces or as separators in the
  // mail link.
  game->emailAddress = "  help@quirk.example ";
  game->emailSubject = "Quirk C++ fan";
  game->emailBody = "Hi & bye=1";
  device->deviceId = "d-1";
  Platform::Device().SetAppInfo({"com.quirk.game", "Quirk", "1.2"});
  // The subject gets the app version in brackets and the device id added before it is encoded: a
  // space becomes %20, + becomes %2B, [ becomes %5B, & becomes %26 and = becomes %3D.
  const std::string expected =
      "mailto:help@quirk.example?subject=Quirk%20C%2B%2B%20fan%20%5Bv.1.2%5D%20device%20d-1&body=Hi%20%26%20bye%3D1";
  EXPECT_EQ(SettingsWindow::ContactAddress(), expected);
  settings->OnButtonContactClicked();
  auto& urls = dynamic_cast<RecordingUrlOpener&>(Platform::Urls());
  ASSERT_EQ(urls.launches.size(), 1u);
  // The link is the last argument of the one launch recorded, and must be the same as the one
  // ContactAddress() builds.
  EXPECT_EQ(urls.launches[0].back(), expected);
}

TEST_F(SettingsWindowTest, TheBackgroundBlendsFromTheOffToTheOnColourWithTheKnob) {
  SetFlags(false, false, false);
  Switcher* s = settings->musicSwitcher.get();
  s->useColor = true;
  s->leftColor = Color{1, 0, 0, 1};
  s->rightColor = Color{0, 0, 1, 1};
  s->switchSpeed = 60;  // one unit a frame: 100 units from off to on
  settings->Show();
  Frames(1);
  Image* background = s->gameObject()->GetComponent<Image>();
  EXPECT_EQ(background->color.r, 1);
  s->SwapState();
  Frames(50);
  // After 50 of the 100 units the colour is halfway, half red and half blue. The tolerance of 0.02
  // allows for two frames more or less.
  EXPECT_NEAR(background->color.r, 0.5f, 0.02f);
  EXPECT_NEAR(background->color.b, 0.5f, 0.02f);
  // That makes 110 frames for 100 units: the knob has arrived and must stay at the end, with the
  // on colour reached exactly.
  Frames(60);
  EXPECT_EQ(background->color.b, 1);
}

// A quick flick to the right goes back to the window shown before. The movement is measured per
// frame, so a slower one does not, nor one to the left or mostly upward, nor the flick of a
// finger that went down before the window opened.
TEST_F(SettingsWindowTest, AQuickRightwardFlickGoesBackToThePreviousWindow) {
  manager->windows = {screen, settings};
  // The threshold is 20 pixels a frame and must be exceeded: 21 goes back, 20 does not. {30, 45}
  // is fast enough to the right but moves further up than across.
  struct Case {
    const char* what;
    Vector2 perFrame;  // pixels
    bool downBeforeOpening;
    bool back;
  } cases[] = {
      {"right, 21 a frame", {21, 0}, false, true},
      {"right, 20 a frame: not beyond the threshold", {20, 0}, false, false},
      {"left", {-30, 0}, false, false},
      {"right and more up", {30, 45}, false, false},
      {"right, a finger down since before the window opened", {30, 0}, true, false},
  };
  const Vector2 start{300, 900};
  for (const auto& c : cases) {
    // Starts each case from the game window, so that it is the one to go back to, even when the
    // case before left the settings open.
    WindowManager::ShowWindow<GameWindow>();
    // The frame lets the press register while the game window is still showing, so the settings
    // window opens under a finger that is already down.
    if (c.downBeforeOpening) input->PointerDown(0, start), Frames(1);
    WindowManager::ShowWindow<SettingsWindow>();
    ASSERT_TRUE(settings->gameObject()->activeSelf()) << c.what;
    if (!c.downBeforeOpening) input->PointerDown(0, start), Frames(1);
    for (int i = 1; i <= 3; ++i) {
      input->PointerMove(0, start + c.perFrame * static_cast<float>(i));
      Frames(1);
    }
    input->PointerUp(0);
    Frames(1);
    EXPECT_EQ(!settings->gameObject()->activeSelf(), c.back) << c.what;
    // Hiding the settings is not enough: the game window must also be the current one again, or
    // stay out of that place when no flick was recognised.
    EXPECT_EQ(WindowManager::CurrentWindow() == screen, c.back) << c.what;
  }
}
