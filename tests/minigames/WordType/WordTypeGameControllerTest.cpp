/*
 * Plays the word game by tapping five letter buttons and checks what the player would see and be
 * charged for. The fixture gives the controller buttons and labels in matching order, and one Step
 * lets it set itself up before any tap. Taps are button indices, while labels show the typed
 * letters in typing order, so a label's position says nothing about which button was pressed.
 */
#include "minigames/WordType/WordTypeGameController.h"

#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
struct TypingCase {
  // Left empty, the controller keeps its own word, which the expected labels show to be GLOVE.
  std::string word;
  std::vector<int> taps;
  bool complete;
  int errors;
  std::vector<std::string> labels;
};
// GoogleTest uses this to print the parameter in a failing case's message.
std::ostream& operator<<(std::ostream& out, const TypingCase& c) {
  return out << c.word << " " << testing::PrintToString(c.taps);
}

class WordTypeTest : public MiniGameFixture, public testing::WithParamInterface<TypingCase> {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<WordTypeGameController>();
    for (int i = 0; i < 5; ++i) {
      buttons.push_back(MakeTap("Button"));
      buttons.back()->useUnTap = true;
      game->buttons.push_back(buttons.back());
      labels.push_back(Object("Letter")->AddComponent<TextLabel>());
      // A placeholder, so the check for empty labels after the first Step proves that they were
      // cleared.
      labels.back()->SetText("?");
      game->texts.push_back(labels.back());
    }
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (TextLabel* l : labels) texts.push_back(l->text);
    return texts;
  }
  WordTypeGameController* game = nullptr;
  std::vector<Tap*> buttons;
  std::vector<TextLabel*> labels;
};
}  // namespace

TEST_P(WordTypeTest, TypesTheLetterOfEachButton) {
  const TypingCase& c = GetParam();
  if (!c.word.empty()) game->originalWord = c.word;
  Step();
  EXPECT_EQ(Labels(), std::vector<std::string>(5, ""));
  for (int t : c.taps) Pulse(buttons[t]);
  EXPECT_EQ(game->Complete, c.complete);
  EXPECT_EQ(controller->errorCount, c.errors);
  EXPECT_EQ(Labels(), c.labels);
}

// In the third case taps 4, 3, 2, 1, 0 spell EVOLG, which is wiped for one error, and taps 0 and 1
// then begin again with G and L.
INSTANTIATE_TEST_SUITE_P(
    Words, WordTypeTest,
    testing::Values(TypingCase{"", {0, 1, 2, 3, 4}, true, 0, {"G", "L", "O", "V", "E"}},
                    // A wrong word of full length is never shown: cleared at once, one error.
                    TypingCase{"", {1, 0, 2, 3, 4}, false, 1, {"", "", "", "", ""}},
                    TypingCase{"", {4, 3, 2, 1, 0, 0, 1}, false, 1, {"G", "L", "", "", ""}},
                    TypingCase{"", {0, 0}, false, 0, {"G", "G", "", "", ""}},
                    // Either of the two Z buttons may come first.
                    TypingCase{"PIZZA", {0, 1, 3, 2, 4}, true, 0, {"P", "I", "Z", "Z", "A"}}));

// The win is set by hand with one letter typed, so Reset meets both a pending word and a completed
// level.
TEST_F(WordTypeTest, AResetClearsTheWordAndCountsAnErrorEvenOnceTheLevelIsWon) {
  Step();
  Pulse(buttons[0]);
  level->complete = true;
  game->Reset();
  EXPECT_EQ(game->_currentWord, "");
  EXPECT_EQ(controller->errorCount, 1);
}
