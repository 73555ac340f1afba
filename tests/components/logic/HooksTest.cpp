// The sound and advert hooks of a level over the game screen, the advert manager and a loaded
// profile: the music while a level's sound is in charge, and the videos a level asks for.

#include "components/logic/Hooks.h"

#include "engine/audio/AudioSource.h"
#include "game/GameLoader.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;
using Strings = std::vector<std::string>;

namespace {
// Adds a music source and a started game to the game screen fixture. Hook places a trigger and the
// component under test beneath the current level.
class HooksTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    music = MakeMusic();
    StartGame();
    // The events logged while the game starts are read and dropped, so later reads hold only what
    // a test caused.
    AppEvents();
  }
  /// A trigger of the current level and a hook of type T watching it.
  template <class T>
  T* Hook(BaseTrigger*& trigger) {
    // The trigger is handed back through the reference parameter, and the hook gets its target
    // before any frame runs.
    Transform* levelObject = controller->currentLevel->transform();
    trigger = Make<BaseTrigger>("Trigger", levelObject);
    T* hook = Make<T>("Hook", levelObject);
    hook->target = trigger;
    return hook;
  }
  // Completion and reset happen within one frame, so a hook that only looked at Complete once a
  // frame would miss the pulse; it has to listen for the event.
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
  AudioSource* music = nullptr;
};
}  // namespace

TEST_F(HooksTest, PlaySoundSilencesTheMusicForTheLevelThenFollowsTheProfile) {
  // With the profile's music off, the source is still forced on midway. Ending up off then proves
  // that the hook restores the profile's choice, not the state it last saw.
  for (bool isMusic : {true, false}) {
    Profile().isMusic = isMusic;
    music->SetEnabled(isMusic);
    BaseTrigger* trigger = nullptr;
    auto* sound = Hook<PlaySound>(trigger);
    sound->audioSource = Make<AudioSource>("Sound", sound->transform());
    Frames(1);
    EXPECT_FALSE(music->enabled());
    music->SetEnabled(true);  // something else switches it on at the level start
    Frames(1);
    EXPECT_FALSE(music->enabled()) << "switched off once more a frame later";
    Pulse(trigger);
    Pulse(trigger);
    Frames(10);
    EXPECT_FALSE(music->enabled());
    EXPECT_FALSE(sound->Complete);

    Object::Destroy(sound->gameObject());  // the level goes
    Frames(1);
    EXPECT_EQ(music->enabled(), isMusic);
  }
}

TEST_F(HooksTest, PlaySoundWithTheMusicAllowedLeavesItAlone) {
  Profile().isMusic = true;
  music->SetEnabled(true);
  BaseTrigger* trigger = nullptr;
  auto* sound = Hook<PlaySound>(trigger);
  sound->disableMusic = false;
  Frames(3);
  EXPECT_TRUE(music->enabled());
  // The profile wants music, yet the source is switched off by hand. Staying off after the hook is
  // destroyed shows that a hook with disableMusic off does not restore anything either.
  music->SetEnabled(false);
  Object::Destroy(sound->gameObject());
  Frames(1);
  EXPECT_FALSE(music->enabled());
}

TEST_F(HooksTest, WatchAdAsksForAVideoOnEachCompletionWhateverComesOfIt) {
  Profile().isMusic = true;
  music->SetEnabled(true);
  BaseTrigger* trigger = nullptr;
  auto* ad = Hook<WatchAd>(trigger);
  ad->adSource = "level_ad_tv";
  Frames(1);
  struct Case {
    AdOutcome outcome;
    Strings events;
  } cases[] = {
      {AdOutcome::Reward, {"video_ads_started:level_ad_tv:start", "video_ads_watch:level_ad_tv:watched",
                           "video_ads_watch:level_ad_tv:canceled"}},
      {AdOutcome::Close, {"video_ads_started:level_ad_tv:start", "video_ads_watch:level_ad_tv:watched",
                          "video_ads_watch:level_ad_tv:canceled"}},
      {AdOutcome::FailShow, {"video_ads_started:level_ad_tv:start"}},
      {AdOutcome::NotReady, {"video_ads_started:level_ad_tv:not_available"}},
  };
  for (const Case& c : cases) {
    // The outcome is chosen before the pulse, because the hook asks for the video as soon as its
    // trigger completes.
    Ad(c.outcome);
    Pulse(trigger);
    // With no video ready nothing is shown, so the music is not expected to stop in that case.
    if (c.outcome != AdOutcome::NotReady) {
      EXPECT_FALSE(music->enabled()) << static_cast<int>(c.outcome);
    }
    Frames(6);
    // Each read also empties the log, so every case is compared with its own events alone.
    EXPECT_EQ(AppEvents(), c.events) << static_cast<int>(c.outcome);
    EXPECT_TRUE(music->enabled()) << static_cast<int>(c.outcome);
    EXPECT_FALSE(controller->currentLevel->complete) << "an advert wins nothing";
    // An advert is made ready again, and a few frames pass, so one case's outcome does not affect
    // the next.
    Ad(AdOutcome::Ready);
    Frames(3);
  }
  EXPECT_EQ(UserDBManager::user->Current().keyCount.GetValue(), 1) << "and grants nothing";
}
