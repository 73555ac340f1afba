/*
 * Presses the keys of a number pad built in code and checks the digit fields, the two layouts and
 * the components that judge the typed number. BuildPad creates the objects once and Pad activates
 * and initialises them, so one pad goes through several Init calls in a test and each call has to
 * undo the last one's state. Digits go into the fields in turn and are also reported to a callback
 * that fills a list. The last two tests let a level component set up the pad, first the panel's
 * and then one placed in the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/controls/NumberPadWaiters.h"
#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "tests/components/controls/ControlsFixture.h"

namespace {
// A keypad laid out as the game scene does: four groups of 1..4 digit fields, ten keys in three
// columns at -371, 0 and 371, and the big and small OK and clear keys.
class NumberPadTest : public ControlsFixture {
 protected:
  // Can be called again on the same pad: a filled list of field groups marks it as built, and it
  // is returned unchanged.
  NumberPad* BuildPad(NumberPad* pad) {
    if (!pad->numberTextsObjects.empty()) return pad;  // built already
    Transform* t = pad->transform();
    for (int k = 0; k < 4; ++k) {
      GameObject* group = Child(("Fields" + std::to_string(k + 1)).c_str(), t);
      // Group k holds k + 1 fields, so the group for a wanted count sits at index count - 1.
      for (int i = 0; i <= k; ++i) {
        GameObject* field = Child(("Field" + std::to_string(i)).c_str(), group->transform());
        if (k == 0) pad->singleTextBgImage = field->AddComponent<Image>();
        GameObject::Create("Digit", field->transform())->AddComponent<TextLabel>();
      }
      pad->numberTextsObjects.emplace_back(group);
    }
    for (int d = 0; d < 10; ++d) {
      GameObject* key = Child(("Key" + std::to_string(d)).c_str(), t);
      // Keys 1 to 9 fall into columns by (d - 1) % 3: key 1 gives -371, key 2 gives 0 and key 3
      // gives 371. Zero is handled apart because the formula would put it at -742, outside the
      // three columns.
      const float x = d == 0 ? 0.0f : static_cast<float>((d - 1) % 3 - 1) * NumberPad::BigDistance;
      key->transform()->SetLocalPosition({x, static_cast<float>(d), 0});
      // Added in digit order, so the index of an image is its digit; the layout checks read the
      // positions by that index.
      pad->images.emplace_back(key->AddComponent<Image>());
    }
    pad->okButtonBig = Child("OkBig", t);
    pad->clearButtonBig = Child("ClearBig", t);
    pad->okButtonSmall = Child("OkSmall", t, false);
    pad->clearButtonSmall = Child("ClearSmall", t, false);
    return pad;
  }
  // Sets up the panel's pad with the digit callback alone and the number text shown. A limit of 0
  // means no limit.
  NumberPad* Pad(int fields, int limit, bool small = false) {
    NumberPad* pad = BuildPad(panel->numberPad.get());
    pad->gameObject()->SetActive(true);
    pad->Init(nullptr, nullptr, [this](int d) { reported.push_back(d); }, nullptr, nullptr, true, small, fields,
              limit);
    return pad;
  }
  static std::vector<std::string> Texts(const NumberPad* pad) {
    std::vector<std::string> out;
    for (const auto& label : pad->numberTexts) out.push_back(label->text);
    return out;
  }
  std::vector<int> reported;
};

// Key presses and what they should leave behind: the text of each field in order and the index of
// the field that takes the next digit. The limit applies to each field separately.
struct FillCase {
  int fields, limit;
  std::vector<int> digits;
  std::vector<std::string> texts;
  int next;
};
}  // namespace

// A single field collects digits, while several fields hold one each and are overwritten in turn.
// With three fields and no limit, 4 replaces the 1 in the first field and the turn moves to 1.
// With limit 1 the 4 and 5 are refused, but the turn still goes from 0 to 2.
TEST_F(NumberPadTest, DigitsFillTheFieldsUpToTheLimitAndCycle) {
  const FillCase cases[] = {
      {1, 4, {1, 2, 3, 4, 5}, {"1234"}, 0},              // the fifth digit is refused
      {1, 0, {9, 0, 9, 0, 9, 0}, {"909090"}, 0},         // no limit
      {3, 0, {1, 2, 3, 4}, {"4", "2", "3"}, 1},          // the fourth wraps onto the first
      {3, 1, {1, 2, 3, 4, 5}, {"1", "2", "3"}, 2},       // full fields refuse, the turn still moves
  };
  for (const FillCase& c : cases) {
    reported.clear();
    NumberPad* pad = Pad(c.fields, c.limit);
    for (int d : c.digits) pad->OnNumberButtonClicked(d);
    EXPECT_EQ(Texts(pad), c.texts) << c.fields << " fields, limit " << c.limit;
    EXPECT_EQ(pad->nextNumberText, c.next);
    EXPECT_EQ(reported, c.digits);  // every press is reported, a refused one too
  }
  NumberPad* pad = Pad(3, 0);
  for (int d : {1, 2, 3, 4}) pad->OnNumberButtonClicked(d);
  // The fields are joined from first to last, not in typing order: 1, 2, 3, 4 reads as "423".
  EXPECT_EQ(pad->NumberTextValue(), "423");
  pad->OnClearButtonClicked();
  EXPECT_EQ(pad->NumberTextValue(), "");
  EXPECT_EQ(pad->nextNumberText, 0);
}

TEST_F(NumberPadTest, AFieldCountWithoutItsGroupFallsBackToOneField) {
  // Groups exist for 1 to 4 fields. Too many, none and a negative count all take the same way out,
  // with the same message.
  for (int count : {5, 0, -2}) {
    // A new capture for each count, so a message from the round before can't satisfy the check.
    LogCapture log;
    NumberPad* pad = Pad(count, 0);
    EXPECT_TRUE(log.Contains(
        "NumberPad: textFieldCount=" + std::to_string(count) + " is greater than text fields array. Setting to 1"));
    EXPECT_EQ(pad->numberTexts.size(), 1u) << count;
    EXPECT_TRUE(pad->numberTextsObjects[0]->activeSelf());
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(pad->numberTextsObjects[k]->activeSelf());
  }
}

// The outer columns move from 371 to 200 on either side and the middle one stays at 0. The small
// OK key goes to the right column and the small clear key to the left.
TEST_F(NumberPadTest, TheSmallLayoutPullsTheColumnsInAndShowsTheSmallKeys) {
  auto xs = [](const NumberPad* pad) {
    std::vector<float> out;
    for (const auto& image : pad->images) out.push_back(image->transform()->localPosition().x);
    return out;
  };
  NumberPad* pad = Pad(1, 0, true);
  EXPECT_EQ(xs(pad), (std::vector<float>{0, -200, 0, 200, -200, 0, 200, -200, 0, 200}));
  EXPECT_TRUE(pad->okButtonSmall->activeSelf());
  EXPECT_FALSE(pad->okButtonBig->activeSelf());
  EXPECT_EQ(pad->okButtonSmall->transform()->localPosition().x, 200);
  EXPECT_EQ(pad->clearButtonSmall->transform()->localPosition().x, -200);
  EXPECT_EQ(pad->singleTextBgImage->transform()->localScale(), (Vector3{0.7f, 0.7f, 0.7f}));

  // The same pad goes back to the big layout, so the positions must not depend on the layout
  // before. The hidden small keys move out with the columns too.
  pad->Init(nullptr, nullptr, nullptr, nullptr, nullptr, false, false, 2, 0);
  EXPECT_EQ(xs(pad), (std::vector<float>{0, -371, 0, 371, -371, 0, 371, -371, 0, 371}));
  EXPECT_TRUE(pad->okButtonBig->activeSelf());
  EXPECT_FALSE(pad->clearButtonSmall->activeSelf());
  EXPECT_EQ(pad->okButtonSmall->transform()->localPosition().x, 371);
  EXPECT_FALSE(pad->numberTexts[0]->gameObject()->activeSelf());  // showNumberText false
}

TEST_F(NumberPadTest, AnAnswerJudgesThePanelPadOnEveryOk) {
  // Built but not initialised here: showing the pad and connecting it is the waiter's work.
  NumberPad* pad = BuildPad(panel->numberPad.get());
  auto* waiter = Waiter<NumberPadWaiter>();
  auto* answer = waiter->gameObject()->AddComponent<NumberPadAnswer>();
  answer->numberPadWaiter = waiter;
  answer->correctAnswer = "12";
  // Waiter and answer sit on one inactive object, so both have their fields filled before either
  // starts.
  Enable(waiter);
  Step(2);
  ASSERT_TRUE(Shown(panel->numberPad));
  // The right digits in the wrong order: "21" is judged as text against "12" and costs one
  // mistake.
  for (int d : {2, 1}) pad->OnNumberButtonClicked(d);
  pad->OnOkButtonClicked();
  EXPECT_FALSE(answer->Complete);
  EXPECT_EQ(controller->errorCount, 1);
  // Empties the fields before the second try, so the digits of the first can't end up in the new
  // number.
  pad->OnClearButtonClicked();
  for (int d : {1, 2}) pad->OnNumberButtonClicked(d);
  pad->OnOkButtonClicked();
  EXPECT_TRUE(answer->Complete);
  pad->OnOkButtonClicked();  // complete: nothing more
  EXPECT_EQ(controller->errorCount, 1);
}

TEST_F(NumberPadTest, AnEmbeddedPadIsSetUpWhenEnabledAndJudgesItself) {
  GameObject* keypad = Object("Keypad");
  NumberPad* view = BuildPad(keypad->AddComponent<NumberPad>());
  auto* embedded = Waiter<NumberPadEmbedded>();
  embedded->view = view;
  // Kept as text, so the leading zero counts: 0 and 7 go into two fields and join to "07".
  embedded->correct = "07";
  embedded->textFieldCount = 2;
  int oks = 0;
  embedded->onOkClicked.Add([&] { ++oks; });
  Enable(embedded);
  // Checked without a step in between: enabling alone must have chosen the group of two fields.
  EXPECT_EQ(view->numberTexts.size(), 2u);
  for (int d : {0, 7}) view->OnNumberButtonClicked(d);
  view->OnOkButtonClicked();
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(embedded->Complete);
  EXPECT_EQ(controller->errorCount, 0);

  Enable(embedded, false);  // disabled: callbacks dropped, digits cleared
  EXPECT_EQ(view->NumberTextValue(), "");
  EXPECT_FALSE(view->_onOkClicked);
}
