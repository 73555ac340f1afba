/*
 * Types answers into text controls and checks when each counts as right: the panel's answer field,
 * a field embedded in the level, a text trigger, a rename trigger and a countdown that writes into
 * the panel's field. The fixture gives the answer field an input field and a button, and keeps the
 * profile language in a member. Text arrives either by SetText or, through Type, as pointer and
 * input-system events followed by a frame. Level components are set up before they start: their
 * fields are filled first, then the object is activated or a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/controls/AnswerFields.h"
#include "engine/input/Button.h"
#include "engine/input/InputField.h"
#include "foundation/LocaleService.h"
#include "tests/components/controls/ControlsFixture.h"

using Core::Services::LocaleService;

namespace {
class AnswerFieldsTest : public ControlsFixture {
 protected:
  // The base set-up must run first, since it builds the panel whose answer field is taken here.
  // The field gets a typed-in child and an OK button because the shared fixture creates it bare.
  void SetUp() override {
    ControlsFixture::SetUp();
    LocaleService::Forget();
    // Reads and writes of the profile language go to the member, so a language switch in one test
    // stays inside that test's object.
    LocaleService::profileLanguage.read = [this] { return language; };
    LocaleService::profileLanguage.store = [this](const std::string& lang) { language = lang; };
    answer = panel->inputAnswerField.get();
    answer->inputField = MakeField("Field", answer->transform());
    answer->button = GameObject::Create("Ok", answer->transform())->AddComponent<Button>();
    answer->onError.Add([this] { ++errors; });
  }
  void TearDown() override {
    LocaleService::Forget();
    // Both hooks capture this test object, which is gone after the test, so they must be emptied
    // before then.
    LocaleService::profileLanguage = {};
    ControlsFixture::TearDown();
  }
  InputField* MakeField(const char* name, Transform* parent) {
    GameObject* o = GameObject::Create(name, parent);
    InputField* field = o->AddComponent<InputField>();
    field->textComponent = GameObject::Create("Text", o->transform())->AddComponent<TextLabel>();
    return field;
  }
  // The pointer press comes first so that the field is the one receiving text. The text goes in
  // after what the field already holds: "by" typed into "Bob" gives "Bobby".
  void Type(InputField* field, const std::string& text) {
    field->OnPointerDown(event);
    InputSystem::Get().Text(text);
    Step();
  }
  std::string language = "English";
  InputAnswerField* answer = nullptr;
  int errors = 0;
};
}  // namespace

// Init takes the main answer and a list of further accepted forms. Comparison is exact: neither
// letter case nor a trailing space is forgiven, so the three wrong texts give three errors.
TEST_F(AnswerFieldsTest, OkAcceptsTheAnswerOrAnExtraFormExactly) {
  Enable(answer);
  answer->startText = "?";
  answer->Init("Moon", {"The Moon"});
  EXPECT_EQ(answer->GetText(), "?");
  for (const char* wrong : {"moon", "MOON", "Moon "}) {
    answer->SetText(wrong);
    answer->OnOkButtonClicked();
  }
  EXPECT_EQ(errors, 3);
  EXPECT_FALSE(answer->Complete);
  EXPECT_EQ(answer->GetText(), "Moon ");  // a wrong answer leaves the text
  answer->SetText("The Moon");
  answer->OnOkButtonClicked();
  EXPECT_TRUE(answer->Complete);

  // Switched off on purpose before Init, so that the check below can tell a reset button from one
  // that was never touched.
  answer->SetButtonInteractable(false);
  answer->startText = "";
  answer->Init("", {});  // an empty answer is right for an empty field
  EXPECT_TRUE(answer->GetButtonInteractable());  // the reset gives the button back
  answer->OnOkButtonClicked();
  EXPECT_TRUE(answer->Complete);
}

// Here the mistake reaches the level controller's error count, and hideTextOnError empties the
// field, so "8" is gone before "7" is set.
TEST_F(AnswerFieldsTest, AnEmbeddedFieldCountsAMistakeAndMayClearTheText) {
  GameObject* own = Object("OwnField");
  auto* view = own->AddComponent<InputAnswerField>();
  view->inputField = MakeField("Field", own->transform());
  auto* embedded = Waiter<InputAnswerFieldEmbedded>();
  embedded->view = view;
  embedded->correct = "7";
  embedded->hideTextOnError = true;
  Enable(embedded);
  view->SetText("8");
  view->OnOkButtonClicked();
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_EQ(view->GetText(), "");
  view->SetText("7");
  view->OnOkButtonClicked();
  EXPECT_TRUE(embedded->Complete);
  // Disabling takes the component's handlers off the view again; otherwise a view that outlives it
  // would go on calling it.
  Enable(embedded, false);
  EXPECT_EQ(view->onComplete.Count() + view->onError.Count(), 0u);
}

// Completion follows the text in both directions: "echo" completes, and one more letter, "echos",
// takes it back.
TEST_F(AnswerFieldsTest, ATextAnswerIsCompleteExactlyWhileTheFieldHoldsIt) {
  InputField* field = MakeField("Field", Object("Riddle")->transform());
  int other = 0;
  // Counts one change for each Type call, however long the text. It reaches 2 after "echo" and
  // "s", and stays there after "x" because disabling the trigger removes this listener too.
  field->onValueChanged.AddListener([&](const std::string&) { ++other; });  // another run-time listener
  auto* trigger = Waiter<InputTextAnswerTrigger>();
  trigger->inputField = field;
  trigger->correct = "echo";
  Enable(trigger);
  Type(field, "echo");
  EXPECT_TRUE(trigger->Complete);
  Type(field, "s");
  EXPECT_FALSE(trigger->Complete);
  Enable(trigger, false);  // every run-time listener goes
  Type(field, "x");
  EXPECT_EQ(other, 2);
}

namespace {
// One rename attempt: the word wanted, the text typed and whether they should match. With
// useRegister true the letter case must agree, so "CAT" fails for "cat".
struct RenameCase {
  const char* language;
  const char* word;
  const char* typed;
  bool useRegister;
  bool completes;
};
}  // namespace

TEST_F(AnswerFieldsTest, RenamingComparesByTheLanguagesLetterCase) {
  // Letter case is folded by the current language. In Turkish, "ISTANBUL" becomes "ıstanbul" with
  // a dotless first letter, which differs from "istanbul", while "İSTANBUL" does match.
  const RenameCase cases[] = {
      {"English", "cat", "CAT", false, true},
      {"English", "cat", "CAT", true, false},
      {"Turkish", "ırmak", "IRMAK", false, true},   // dotless ı is the small of I in Turkish
      {"Turkish", "istanbul", "İSTANBUL", false, true},
      {"Turkish", "istanbul", "ISTANBUL", false, false},
      {"German", "straße", "STRAẞE", false, true},
      {"German", "straße", "STRASSE", false, false},  // lower-casing never folds ss into ß
      {"Russian", "ёлка", "ЁЛКА", false, true},
  };
  for (const RenameCase& c : cases) {
    (void)LocaleService::Instance().SetLanguage(c.language);
    // Each case gets a new field and trigger, so a completion or a stored start text from the case
    // before can't leak in.
    InputField* field = MakeField("Name", Object("Sign")->transform());
    field->text = "dog";
    auto* rename = Object("Rename")->AddComponent<RenameTrigger>();
    rename->textField = field;
    rename->activatorString = c.word;
    rename->useRegister = c.useRegister;
    // The trigger picks up "dog" as its start text in this frame, so the new text must not be set
    // earlier.
    Step();
    field->SetText(c.typed);
    EXPECT_EQ(rename->Complete, c.completes) << c.language << " " << c.typed;
    EXPECT_EQ(rename->_startString, "dog");
  }
}

// With returnAfterChange, leaving the field undoes an unfinished edit: "Bobby" isn't the wanted
// word, so "Bob" comes back.
TEST_F(AnswerFieldsTest, LeavingTheFieldBeforeTheWordRestoresTheOldName) {
  InputField* field = MakeField("Name", Object("Sign")->transform());
  field->text = "Bob";
  auto* rename = Object("Rename")->AddComponent<RenameTrigger>();
  rename->textField = field;
  rename->activatorString = "Alice";
  rename->returnAfterChange = true;
  Step();
  Type(field, "by");
  EXPECT_EQ(field->GetText(), "Bobby");
  field->DeactivateInputField();
  EXPECT_EQ(field->GetText(), "Bob");
  field->SetText("ALICE");
  // SetText doesn't leave the field, so it is entered and left once more to run the same restoring
  // path, this time with the trigger complete.
  field->ActivateInputField();
  field->DeactivateInputField();
  EXPECT_TRUE(rename->Complete);
  EXPECT_EQ(field->GetText(), "ALICE");  // complete: kept
}

TEST_F(AnswerFieldsTest, TheCountdownWritesIntoThePanelFieldAndCompletes) {
  Enable(answer);
  answer->Init("", {});
  auto* start = Object("Start")->AddComponent<BaseTrigger>();
  auto* counter = Waiter<InputAnswerCounter>();
  counter->waitForTrigger = start;
  counter->startValue = 2;
  counter->deltaTime = 0.5f;
  Enable(counter);
  // The counter gets a frame to start before the trigger it waits for completes.
  Step();
  start->SetComplete();
  // The start value is written at once, without waiting for the first interval. The button is
  // locked meanwhile, so the player can't submit a half-run countdown.
  EXPECT_EQ(answer->GetText(), "2");
  EXPECT_FALSE(answer->GetButtonInteractable());
  // Enough frames for one interval of 0.5 to pass but not two: the field goes from "2" to "1" here
  // and to "0" in the next batch.
  Step(31);
  EXPECT_EQ(answer->GetText(), "1");
  Step(32);
  EXPECT_EQ(answer->GetText(), "0");
  EXPECT_TRUE(counter->Complete);

  counter->startValue = 0;  // from 0: complete at once after writing 0
  // Counter and trigger are both reset, so that the next SetComplete begins a second run.
  counter->Reset();
  start->Reset();
  start->SetComplete();
  EXPECT_TRUE(counter->Complete);
}

// The countdown reaches the panel's field through the window list. With that list empty it still
// counts from 1 to 0 and completes, and the field stays blank.
TEST_F(AnswerFieldsTest, WithoutAGameScreenTheCountdownStillCompletes) {
  manager->windows.clear();  // the window list no longer holds the game screen
  auto* start = Object("Start")->AddComponent<BaseTrigger>();
  auto* counter = Waiter<InputAnswerCounter>();
  counter->waitForTrigger = start;
  counter->startValue = 1;
  counter->deltaTime = 0.1f;
  Enable(counter);
  Step();
  start->SetComplete();
  Step(8);
  EXPECT_TRUE(counter->Complete);
  EXPECT_EQ(counter->GetIterator(), 0);
  EXPECT_EQ(answer->GetText(), "");
}
