// The keys economy on the game screen: the key counter, the hint flow by keys, help bought and
// video outcome, the second hint, the skip after a video or for keys.

#include <optional>

#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;
using Core::Services::LocaleService;
using Strings = std::vector<std::string>;

namespace {
// These tests press the game screen's hint, skip and key buttons by calling its handlers directly,
// then compare the keys, bought help, visible widgets and reported events. A typical row loads a
// level with Play, scripts what the next video will do, presses, and lets frames run until the
// video flow ends. Help and keys live in the profile and outlast a level load, so Play sets the
// keys anew and rows that buy help use different levels. Event checks are exact lists, which is
// why events left from the setup are drained before each press. CloseEverything ends the rows of
// the longer tables, so that no popup or scripted video reaches the next one.
class HintsAndSkipsTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    StartGame();
    for (int n = 1; n <= kLevels; ++n) LocaleService::Instance().SetString("level_hint_" + std::to_string(n), "hint " + std::to_string(n));
    AppEvents();
  }
  // Draining the events comes last, after the load and the key change, so that the next
  // AppEvents() call returns only what the tested press reported.
  void Play(int position, int keys) {
    controller->LoadLevel(position);
    Frames(2);
    SetKeys(keys);
    AppEvents();
  }
  // The value is written straight into the profile, so the screen's handler is called by hand to
  // bring the counter up to date.
  void SetKeys(int keys) {
    Profile().keyCount.SetValue(keys);
    Profile().Save();
    screen->OnChangeKeyCount();
  }
  /// Enough frames for a requested video to be shown, rewarded or closed, and the next loaded.
  void LetTheVideoPlay() { Frames(8); }
  // The popups are switched off directly and not through their own buttons, so closing them runs
  // no game logic. The video outcome goes back to Ready because a row without a scripted video
  // sets none itself.
  void CloseEverything() {
    for (HintWidget* popup : {screen->hintWidget.get(), screen->bigPicHintWidget.get()})
      popup->gameObject()->SetActive(false);
    screen->CloseAdNotReadyWidget();
    screen->needMoreKeysWidget->gameObject()->SetActive(false);
    Ad(AdOutcome::Ready);
    Frames(3);
  }
};
}  // namespace

TEST_F(HintsAndSkipsTest, TheKeyCounterShowsTheCountOrTheAdvertIconWithoutKeysAndHelp) {
  struct Case {
    int keys;
    bool helpBought;
    bool countShown, iconShown;
    const char* count;
  } cases[] = {{0, false, false, true, ""}, {0, true, false, false, ""}, {1, false, true, false, "1"},
               {12, true, true, false, "12"}};
  // Each row takes the next level, from 2 to 5, because help bought in one row stays with its
  // level.
  int position = 2;
  for (const auto& c : cases) {
    Play(position, 0);
    // Help is added before SetKeys, whose handler call redraws the counter; in the other order the
    // icon would still reflect a level without help.
    if (c.helpBought) UserDBManager::userHelpLevel->AddHelp(controller->LevelIndex());
    SetKeys(c.keys);
    EXPECT_EQ(Shown(screen->keyCountText), c.countShown) << c.keys << " " << c.helpBought;
    EXPECT_EQ(Shown(screen->iconWatchedAd.get()), c.iconShown) << c.keys << " " << c.helpBought;
    if (c.countShown) {
      EXPECT_EQ(screen->keyCountText->text, c.count);
    }
    ++position;
  }
}

TEST_F(HintsAndSkipsTest, TheHintFlowByKeysHelpBoughtAndVideoOutcome) {
  struct Case {
    const char* name;
    int keys;
    bool helpBought;
    std::optional<AdOutcome> video;  // scripted before the hint button
    // The skip button is expected in the same rows as the popup: seeing the hint is what reveals
    // it.
    bool popup;
    // In the rewarded row the video adds a key and the hint spends it at once, 0 + 1 - 1 = 0, so
    // only the help count and the cost label show that a purchase took place.
    int keysAfter, helpAfter;
    const char* cost;
    bool skipShown, notReadyShown;
    // A rewarded and a closed video report the same three events, so the two outcomes are told
    // apart by the help count and the popup, not by this list.
    Strings events;
  } cases[] = {
      {"a key pays", 1, false, {}, true, 0, 1, "-1", true, false, {}},
      {"bought before: free", 0, true, {}, true, 0, 1, "", true, false, {}},
      {"no key, video watched", 0, false, AdOutcome::Reward, true, 0, 1, "-1", true, false,
       {"video_ads_started:add_key_hint:start", "video_ads_watch:add_key_hint:watched",
        "video_ads_watch:add_key_hint:canceled"}},
      {"no key, video closed", 0, false, AdOutcome::Close, false, 0, 0, "", false, false,
       {"video_ads_started:add_key_hint:start", "video_ads_watch:add_key_hint:watched",
        "video_ads_watch:add_key_hint:canceled"}},
      {"no key, no video", 0, false, AdOutcome::NotReady, false, 0, 0, "", false, true, {}},
      {"no key, video fails to show", 0, false, AdOutcome::FailShow, false, 0, 0, "", false, false,
       {"video_ads_started:add_key_hint:start"}},
  };
  // With level 2 passed over, the six rows play levels 1, 3, 4, 5, 6 and 7.
  int position = 1;
  for (const auto& c : cases) {
    if (position == 2) ++position;  // level 2 has a picture hint
    Play(position, c.keys);
    const int level = controller->LevelIndex();
    if (c.helpBought) UserDBManager::userHelpLevel->AddHelp(level);
    if (c.video) Ad(*c.video);
    // The popup object is shared by all rows. Overwriting its label first keeps a "-1" from an
    // earlier paid row out of the rows where the popup stays closed.
    screen->hintWidget->costText->SetText("");
    screen->OnShowHintButtonClicked();
    LetTheVideoPlay();

    HintWidget* popup = screen->hintWidget.get();
    EXPECT_EQ(Shown(popup->gameObject()), c.popup) << c.name;
    EXPECT_EQ(Keys(), c.keysAfter) << c.name;
    EXPECT_EQ(Help(level), c.helpAfter) << c.name;
    EXPECT_EQ(popup->costText->text, c.cost) << c.name;
    EXPECT_EQ(Shown(screen->buttonSkip.get()), c.skipShown) << c.name;
    EXPECT_EQ(Shown(screen->adNotReadyWidget.get()), c.notReadyShown) << c.name;
    EXPECT_EQ(AppEvents(), c.events) << c.name;
    if (c.popup) {
      EXPECT_EQ(popup->hintText->text, "hint " + std::to_string(level)) << c.name;
      // The key image belongs to a hint paid for by this press, so it stays hidden when the help
      // was bought before. Wrapping the cost in std::string compares the characters and not the
      // pointers.
      EXPECT_EQ(Shown(popup->imageKey), c.helpAfter == 1 && std::string(c.cost) == "-1") << c.name;
      // The count is 1 in each row that opens the popup, also when the hint was free, so hints
      // used on earlier levels are not carried over.
      EXPECT_EQ(controller->hintUsed, 1) << c.name;
    }
    CloseEverything();
    ++position;
  }
}

TEST_F(HintsAndSkipsTest, HintTextsComeFromTheLevelNumberAndAMissingTextIsEmpty) {
  LocaleService& locale = LocaleService::Instance();
  locale.SetString("level_hint_3_android", "android hint");
  locale.SetString("level_hint_3_second", "second hint");
  locale.SetString("level_hint_4_second_android", "android second");
  // The "_android" text wins over the plain one: level 3 has both for its first hint and shows
  // "android hint". Level 4 has only the plain first text and falls back to "hint 4". The second
  // hint is looked up in the same two forms.
  struct Case {
    int position;
    const char* hint;
    const char* hint2;
  } cases[] = {{3, "android hint", "second hint"}, {4, "hint 4", "android second"}, {5, "", ""}};
  for (const auto& c : cases) {
    Play(c.position, 1);
    // This row has to stay last, since forgetting the locale service drops the texts of the other
    // levels too.
    if (c.position == 5) {
      // No text in any form (a level whose own hint object opens the popup).
      LocaleService::Forget();
      EXPECT_FALSE(screen->IsHintPresentInLevel());
    }
    screen->OnShowHintButtonClicked();
    HintWidget* popup = screen->hintWidget.get();
    EXPECT_EQ(popup->hintText->text, c.hint) << c.position;
    EXPECT_EQ(popup->hintText2->text, c.hint2) << c.position;
    // The first character of the text is zero only for an empty string, so the second number and
    // its button are expected just where a second text exists.
    EXPECT_EQ(Shown(popup->number2.get()), *c.hint2 != 0) << c.position;
    EXPECT_EQ(Shown(popup->getHintButton.get()), *c.hint2 != 0) << c.position;
    CloseEverything();
  }
}

TEST_F(HintsAndSkipsTest, APictureHintOpensThePicturePopup) {
  Play(2, 1);
  screen->OnShowHintButtonClicked();
  HintWidget* popup = screen->bigPicHintWidget.get();
  EXPECT_TRUE(Shown(popup->gameObject()));
  // The two popups exclude each other: a level with a picture must leave the plain one closed.
  EXPECT_FALSE(Shown(screen->hintWidget->gameObject()));
  EXPECT_TRUE(Shown(popup->image));
  EXPECT_EQ(popup->image->sprite, controller->currentLevel->hintSprite);
  EXPECT_EQ(popup->hintText->text, "hint 2");
  // A picture hint costs one key like a text hint, 1 - 1 = 0.
  EXPECT_EQ(Keys(), 0);
}

TEST_F(HintsAndSkipsTest, TheSecondHintCostsAKeyOrAVideoAndIsBoughtOnce) {
  LocaleService::Instance().SetString("level_hint_3_second", "second");
  LocaleService::Instance().SetString("level_hint_4_second", "second");
  struct Case {
    int position, keysAtSecond;
    std::optional<AdOutcome> video;
    int keysAfter, helpAfter;
    bool secondShown;
  } cases[] = {{3, 1, {}, 0, 2, true}, {4, 0, AdOutcome::Reward, 0, 2, true}, {5, 0, AdOutcome::Close, 0, 1, false}};
  LocaleService::Instance().SetString("level_hint_5_second", "second");
  for (const auto& c : cases) {
    // This key pays for the first hint, so the level enters the second purchase with help 1.
    Play(c.position, 1);
    screen->OnShowHintButtonClicked();
    HintWidget* popup = screen->hintWidget.get();
    ASSERT_TRUE(Shown(popup->getHintButton.get()));
    // The balance is set only now, after the first hint has taken its key, so that it is what the
    // second purchase finds.
    SetKeys(c.keysAtSecond);
    if (c.video) Ad(*c.video);
    popup->OnButtonGetHint();
    LetTheVideoPlay();
    EXPECT_EQ(Keys(), c.keysAfter) << c.position;
    // Help is stored by level number; passing the position works because the two are equal for
    // these levels.
    EXPECT_EQ(Help(c.position), c.helpAfter) << c.position;
    EXPECT_EQ(Shown(popup->hintText2), c.secondShown) << c.position;
    EXPECT_EQ(Shown(popup->getHintButton.get()), !c.secondShown) << c.position;
    CloseEverything();
  }
  // Reopened later: both texts, no button, nothing paid.
  Play(3, 1);
  // The help count of 2 from the first row is still stored for level 3, so the key given here must
  // remain.
  screen->OnShowHintButtonClicked();
  EXPECT_TRUE(Shown(screen->hintWidget->hintText2));
  EXPECT_FALSE(Shown(screen->hintWidget->getHintButton.get()));
  EXPECT_EQ(screen->hintWidget->costText->text, "");
  EXPECT_EQ(Keys(), 1);
}

TEST_F(HintsAndSkipsTest, TheSkipFlowByVideoOutcomeAndProgress) {
  struct Case {
    const char* name;
    std::optional<AdOutcome> video;
    // Skipping position 1 raises the completed count from 0 to 1 but leaves a count of 3 alone, so
    // replaying and skipping an early level cannot lower progress or inflate it.
    int completedBefore;
    bool levelComplete;
    bool skipped;
    int completedAfter;
    bool notReadyShown;
    // The skip runs when the video rewards, before it closes. That is why "level_start" of the
    // next level comes ahead of the video's "canceled" event.
    Strings events;
  } cases[] = {
      {"watched", AdOutcome::Reward, 0, false, true, 1, false,
       {"video_ads_started:skip_level:start", "video_ads_watch:skip_level:watched", "level_skip",
        "level_finish:skip", "level_start", "video_ads_watch:skip_level:canceled"}},
      {"watched, level passed before", AdOutcome::Reward, 3, false, true, 3, false,
       {"video_ads_started:skip_level:start", "video_ads_watch:skip_level:watched", "level_skip",
        "level_finish:skip", "level_start", "video_ads_watch:skip_level:canceled"}},
      {"closed", AdOutcome::Close, 0, false, false, 0, false,
       {"video_ads_started:skip_level:start", "video_ads_watch:skip_level:watched",
        "video_ads_watch:skip_level:canceled"}},
      {"no video", AdOutcome::NotReady, 0, false, false, 0, true, {}},
      {"level already won", {}, 0, true, false, 0, false, {}},
  };
  for (const auto& c : cases) {
    Play(1, 0);
    Profile().levelCompleteCount.SetValue(c.completedBefore);
    Profile().Save();
    // The flag is set directly, without running the level end, to show that the skip button then
    // does nothing: no video, no event, no move.
    if (c.levelComplete) controller->currentLevel->complete = true;
    if (c.video) Ad(*c.video);
    screen->OnButtonSkipClicked();
    LetTheVideoPlay();
    EXPECT_EQ(controller->_levelIndex, c.skipped ? 2 : 1) << c.name;
    EXPECT_EQ(Profile().lastLoadedLevel.GetValue(), c.skipped ? 2 : 1) << c.name;
    EXPECT_EQ(Profile().levelCompleteCount.GetValue(), c.completedAfter) << c.name;
    EXPECT_EQ(Shown(screen->adNotReadyWidget.get()), c.notReadyShown) << c.name;
    EXPECT_EQ(AppEvents(), c.events) << c.name;
    // The completed count in the profile and the table of won levels are separate: the first row
    // leaves the count at 1 and the table empty.
    EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 0) << "a skip writes no completed level";
    CloseEverything();
  }
}

TEST_F(HintsAndSkipsTest, ASkipForKeysTakesThemOrOffersAVideoForMore) {
  // A skip costs two keys, so this balance is just enough and ends at 0.
  Play(1, 2);
  screen->OnConfirmSkipLevel();
  EXPECT_EQ(controller->_levelIndex, 2);
  EXPECT_EQ(Keys(), 0);

  Play(3, 1);
  screen->OnConfirmSkipLevel();
  EXPECT_EQ(controller->_levelIndex, 3);
  // One key is too few, and nothing is taken in part.
  EXPECT_EQ(Keys(), 1);
  ASSERT_TRUE(Shown(screen->needMoreKeysWidget));
  Ad(AdOutcome::Reward);
  screen->needMoreKeysWidget->OnButtonWatchAdClicked();
  LetTheVideoPlay();
  EXPECT_FALSE(Shown(screen->needMoreKeysWidget));
  EXPECT_EQ(Keys(), 2) << "the video only adds a key";
  // With two keys the player could now pay, but the skip is not carried out without another
  // confirmation.
  EXPECT_EQ(controller->_levelIndex, 3);
  // The outer parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ(AppEvents(), (Strings{"video_ads_started:add_key_level_skip:start", "video_ads_watch:add_key_level_skip:watched",
                                  "video_ads_watch:add_key_level_skip:canceled"}));
}

TEST_F(HintsAndSkipsTest, TheGetKeysButtonOffersTheHintVideo) {
  Play(3, 0);
  screen->OnShowAdButtonClicked();
  ASSERT_TRUE(Shown(screen->getMoreKeysWidget));
  Ad(AdOutcome::Reward);
  screen->getMoreKeysWidget->OnButtonWatchAdClicked();
  LetTheVideoPlay();
  // The rewarded video leads straight into the hint: the key it adds is spent on level 3, leaving
  // 0 keys and help 1.
  EXPECT_TRUE(Shown(screen->hintWidget));
  EXPECT_EQ(Help(3), 1);
  EXPECT_EQ(Keys(), 0);
}

// Past the end of the play order the fallback level shows no number badge and no buttons for
// hints or skips; the next real level brings them back.
TEST_F(HintsAndSkipsTest, TheFallbackLevelShowsNoNumberHintOrSkip) {
  // Three keys are given so that a lack of keys cannot be the reason for the hidden buttons.
  Play(kLevels + 1, 3);
  EXPECT_FALSE(Shown(screen->currentLongLevelText->gameObject()));
  EXPECT_EQ(screen->currentLongLevelText->text, "");
  EXPECT_FALSE(Shown(screen->hintObject.get()));
  EXPECT_FALSE(Shown(screen->buttonSkip.get()));
  Play(1, 3);
  EXPECT_TRUE(Shown(screen->currentLongLevelText->gameObject()));
  EXPECT_EQ(screen->currentLongLevelText->text, "1");
  EXPECT_TRUE(Shown(screen->hintObject.get()));
}
