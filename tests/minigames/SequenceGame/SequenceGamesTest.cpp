/*
 * Drives two sequence games through three taps that must be completed in the order C, A, B, and
 * checks the numbers they write on the labels. The fixture builds the taps, labels and markers;
 * each test then calls Make to wire a game to a SequenceTrigger, completes taps directly and
 * compares label texts with marker visibility. Clearing after a wrong tap is delayed, so those
 * tests must step frames before they look again.
 */
#include "minigames/SequenceGame/SequenceGames.h"

#include "components/input/Tap.h"
#include "components/logic/Sequences.h"
#include "engine/render/TextLabel.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class SequenceGamesTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // A static flag outlives a single test, so it is set afresh for each one.
    GameWindow::showErrorOnScreenCenter = false;
    for (const char* name : {"A", "B", "C"}) {
      taps.push_back(Object(name)->AddComponent<Tap>());
      texts.push_back(Object(name)->AddComponent<TextLabel>());
      markers.push_back(Object(name));
      texts.back()->SetText("?");  // cleared at start
    }
  }
  /// A sequence C, A, B over the taps, and `Game` beside it on one object; with `gameFirst` the
  /// game component is added (and subscribes) before the sequence.
  template <class Game>
  Game* Make(bool gameFirst, const std::function<void(Game&)>& setup) {
    GameObject* o = Object("Sequence");
    // The object stays inactive until setup has run, so the taps, texts and sequence are assigned
    // before it is activated and stepped.
    o->SetActive(false);
    Game* game = nullptr;
    if (gameFirst) game = o->AddComponent<Game>();
    sequence = o->AddComponent<SequenceTrigger>();
    if (!gameFirst) game = o->AddComponent<Game>();
    sequence->baseTriggers = {taps[2], taps[0], taps[1]};
    game->sequenceTrigger = sequence;
    // Index i pairs a label with its tap in A, B, C order, not in sequence order. Tapping C, A, B
    // therefore reads back as "2", "3", "1".
    for (int i = 0; i < 3; ++i) game->texts.push_back(texts[i]), game->taps.push_back(taps[i]);
    setup(*game);
    o->SetActive(true);
    Step();
    return game;
  }
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    for (TextLabel* t : texts) out.push_back(t->text);
    return out;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (GameObject* m : markers) out.push_back(m->activeSelf());
    return out;
  }
  std::vector<Tap*> taps;
  std::vector<TextLabel*> texts;
  std::vector<GameObject*> markers;
  SequenceTrigger* sequence = nullptr;
};
}  // namespace

TEST_F(SequenceGamesTest, ItemsAreNumberedInTapOrderAndKeepTheirNumbers) {
  Make<SequenceGameController>(false, [&](SequenceGameController& g) { g.gameObjects = {markers[0], markers[1], markers[2]}; });
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  taps[2]->SetComplete();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", "1"}));
  taps[0]->SetComplete();
  taps[1]->SetComplete();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "3", "1"}));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(sequence->Complete);
}

TEST_F(SequenceGamesTest, AWrongTapClearsTheNumbersATenthOfASecondLaterAndReArmsTheTaps) {
  Make<SequenceGameController>(false, [&](SequenceGameController& g) { g.gameObjects = {markers[0], markers[1], markers[2]}; });
  taps[2]->SetComplete();
  taps[1]->SetComplete();  // A was due
  // The error counts at once; only the clearing waits.
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", "1"})) << "not yet";
  Step(5);  // 5/60 s
  EXPECT_TRUE(taps[2]->Complete);
  // Seven frames make 7/60 s, about 0.117 s, which is past the tenth. The sixth frame falls right
  // on the limit, so nothing is checked there.
  Step(2);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(taps[1]->Complete || taps[2]->Complete);
  // And the order can be played again.
  for (int i : {2, 0, 1}) taps[i]->SetComplete();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "3", "1"}));
}

// The number-only twin hears each tap itself, before the sequence counts it.
TEST_F(SequenceGamesTest, TheNumberOnlyTwinNumbersTapsAndClearsOnlyTheNumbers) {
  Make<SequenceSoundGameController>(true, [](SequenceSoundGameController&) {});
  taps[2]->SetComplete();
  taps[0]->SetComplete();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "", "1"}));
  // C and A have been counted, so B is due. Resetting C lets it be completed a second time, now as
  // a wrong tap.
  taps[2]->Reset(), taps[0]->Reset();
  taps[2]->SetComplete();  // C again where B was due: the sequence starts over
  // The wrong C does not count as the first step of the new round, or the index would be 1.
  EXPECT_EQ(sequence->index, 0);
  Step(7);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(taps[2]->Complete) << "the taps are left as they are";
}
