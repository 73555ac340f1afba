/*
 * Drives a text field with queued input and checks its text, its caret, the label that displays it
 * and the events it raises. The fixture wires a field to a label and records value changes, ended
 * edits and text input requests in vectors; comparing a whole vector catches an extra or missing
 * event as well as a wrong one. Input queued on InputSystem takes effect when Step runs a frame.
 * The last test needs no world and checks how a script line that types text is parsed.
 */
#include <string>
#include <vector>

#include "engine/input/InputField.h"
#include "engine/input/InputScript.h"
#include "engine/render/TextLabel.h"
#include "tests/support/LevelFixture.h"

namespace {
class InputFieldTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameObject* o = Object("Field");
    label = GameObject::Create("Text", o->transform())->AddComponent<TextLabel>();
    field = o->AddComponent<InputField>();
    field->textComponent = label;
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    Input::textInputService = [this](bool active) { keyboard.push_back(active); };
    Step();
  }
  void TearDown() override {
    // The world outlives this fixture's members: the field's end-of-edit call at teardown must
    // not write into them.
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
    Input::textInputService = nullptr;
    LevelFixture::TearDown();
  }
  // Calls the field's handler directly, so focusing depends on no hit test; the step then runs a
  // frame before anything is typed.
  void Focus() {
    field->OnPointerDown(event);
    Step();
  }
  void Type(const std::string& text) {
    InputSystem::Get().Text(text);
    Step();
  }
  // Down and up go into separate frames, so two presses of the same key give two down edges and
  // not one held key.
  void Press(KeyCode key) {
    InputSystem::Get().Key(key, true);
    Step();
    InputSystem::Get().Key(key, false);
    Step();
  }
  TextLabel* label = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> changes, ended;
  std::vector<bool> keyboard;
};
}  // namespace

TEST_F(InputFieldTest, TypedTextGoesInAtTheCaretOnlyWhileFocused) {
  Type("lost");  // not focused: nobody takes it
  EXPECT_EQ(field->GetText(), "");
  Focus();
  EXPECT_EQ(keyboard, (std::vector<bool>{true}));
  Type("Kedi");
  Type("ler");
  // Three moves left from the end of "Kediler" put the caret between "Kedi" and "ler". The new
  // letter goes in there, and the two backspaces remove first it and then the "i" before it.
  Press(KeyCode::LeftArrow);
  Press(KeyCode::LeftArrow);
  Press(KeyCode::LeftArrow);
  Type("ç");
  EXPECT_EQ(field->GetText(), "Kediçler");
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "Kedler");
  EXPECT_EQ(changes, (std::vector<std::string>{"Kedi", "Kediler", "Kediçler", "Kediler", "Kedler"}));
}

TEST_F(InputFieldTest, BackspaceTakesAWholeLetterWithItsMarks) {
  Focus();
  Type("Tiê\u0301ng");  // ế spelled as e, circumflex and acute
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "Ti");
  Type("\u1100\u1161");  // 가 in jamo: one syllable
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "Ti");
}

TEST_F(InputFieldTest, ACompositionIsShownButNotTextUntilCommitted) {
  Focus();
  Type("ab");
  InputSystem::Get().Composition("に");
  Step();
  InputSystem::Get().Composition("にほ");
  Step();
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_NE(label->text.find("abにほ"), std::string::npos);  // shown at the caret
  Press(KeyCode::Backspace);  // the input method's own backspace: the text is not touched
  EXPECT_EQ(field->GetText(), "ab");
  InputSystem::Get().Text("日本");
  Step();
  EXPECT_EQ(field->GetText(), "ab日本");
  // The two composition updates and the backspace left no entry here: a change is reported once
  // the text is committed.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab日本"}));
}

TEST_F(InputFieldTest, APressElsewhereTakesTheFocusAndEndsTheEditing) {
  Focus();
  Type("cat");
  InputSystem::Get().PointerDown(3, {10, 10});  // nothing of the field was hit
  Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"cat"}));
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
  Type("dog");
  EXPECT_EQ(field->GetText(), "cat");

  Focus();
  Press(KeyCode::Return);  // Return ends it too, and types nothing
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndRunTimeListenersGoAsASet) {
  // Four letters are typed and three stay. Those three take four bytes in UTF-8, since "ğ" takes
  // two, so a limit counted in bytes would have cut the text sooner.
  field->characterLimit = 3;
  Focus();
  Type("ağaç");
  EXPECT_EQ(field->GetText(), "ağa");
  field->onValueChanged.RemoveAllListeners();
  field->SetText("x");
  EXPECT_EQ(changes.back(), "ağa");
}

TEST(InputScriptTextTest, ATextLineMustHoldAString) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(script.Parse(R"({"frame": 3, "text": "Привет"})", "in.jsonl", error)) << error;
  EXPECT_FALSE(script.Parse(R"({"frame": 3, "text": 42})", "in.jsonl", error));
  EXPECT_EQ(error, "in.jsonl:1: \"text\" is the text typed, a string");
}
