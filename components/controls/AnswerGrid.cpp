/*
 * Runs two answer controls that judge the player's input themselves and report it through
 * onComplete or onError. The grid clones a button per answer and numbers it; a click travels from
 * the button up to the grid, which compares that number with the right index. The counter changes
 * its number on each click but judges it only on OK. Init must come before play, since it sets the
 * right answer and clears the previous result.
 */
#include "components/controls/AnswerGrid.h"

#include "components/input/TapAndMove.h"
#include "engine/data/Template.h"
#include "engine/render/TextLabel.h"
#include "foundation/AudioSettings.h"
#include "game/GameController.h"

namespace {
// Silent when no audio settings exist; the click still counts.
void PlayTapSound() {
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::TapButton);
}
}  // namespace

void AnswerGrid::Init(const std::vector<std::string>& answers, int correctIndex) {
  Reset();
  _correctIndex = correctIndex;
  GameController::DestroyChildren(transform());
  // Sized up front so that entry i belongs to answer i even when the template is missing or a
  // button has no label; such entries stay null and are skipped when the texts are written.
  texts.assign(answers.size(), nullptr);
  GameObject* original = buttonTemplate.get();
  for (size_t i = 0; i < answers.size() && original; ++i) {
    GameObject* button = Instantiate(original, transform());
    button->SetActive(true);
    // This number is what links a button to its answer. For answers "3", "5", "7" and correctIndex
    // 1, the button reading "5" gets 1 and completes the grid. A correctIndex outside the list
    // leaves no right button.
    if (auto* param = button->GetComponent<AnswerGridButtonParam>()) param->index = static_cast<int>(i);
    texts[i] = button->GetComponentInChildren<TextLabel>(true);
  }
  for (size_t i = 0; i < answers.size(); ++i)
    if (TextLabel* label = texts[i].get()) label->SetText(answers[i]);
}

void AnswerGrid::OnAnswerClicked(int index) {
  if (index == _correctIndex)
    SetComplete();
  else
    onError.Invoke();
}

void AnswerGrid::Describe(Fields<AnswerGrid> f) {
  BaseTrigger::Describe(f);
  f("buttonTemplate", &AnswerGrid::buttonTemplate)("texts", &AnswerGrid::texts);
  f("_correctIndex", &AnswerGrid::_correctIndex);
}

void AnswerGridButtonParam::OnAnswerButtonClick() {
  // The grid is found by walking up the parents, so a button needs no reference to it but must
  // stay beneath it.
  if (AnswerGrid* grid = GetComponentInParent<AnswerGrid>()) grid->OnAnswerClicked(index);
}

void AnswerGridButtonParam::Describe(Fields<AnswerGridButtonParam> f) {
  f("index", &AnswerGridButtonParam::index);
  f.method("OnAnswerButtonClick", &AnswerGridButtonParam::OnAnswerButtonClick);
}

void Counter::Init(int correctCounter, bool enableTapAndMoveClearButton) {
  Reset();
  if (TapAndMove* drag = tapAndMoveClearButton.get()) {
    drag->SetEnabled(enableTapAndMoveClearButton);
    // The clear button may have been dragged away in an earlier round, so it returns to the
    // marker's position even when dragging is now off.
    if (Transform* home = originalClearButtonPosition.get()) drag->transform()->SetPosition(home->position());
  }
  _counter = 0;
  _correctCounter = correctCounter;
  UpdateText();
}

void Counter::OnIncCounterClicked() {
  PlayTapSound();
  _counter += 1;
  UpdateText();
}

void Counter::OnDecCounterClicked() {
  PlayTapSound();
  if (_counter <= 0) return;
  _counter -= 1;
  UpdateText();
}

void Counter::OnClearButtonClicked() {
  PlayTapSound();
  _counter = 0;
  UpdateText();
}

void Counter::OnOkButtonClicked() {
  PlayTapSound();
  // A wrong OK keeps the number, so the player corrects from there: with 3 right and 4 shown, OK
  // invokes onError, and one press down followed by OK completes.
  if (_counter == _correctCounter)
    SetComplete();
  else
    onError.Invoke();
}

void Counter::UpdateText() {
  if (TextLabel* label = counterText.get()) label->SetText(std::to_string(_counter));
}

void Counter::Describe(Fields<Counter> f) {
  BaseTrigger::Describe(f);
  f("counterText", &Counter::counterText)("tapAndMoveClearButton", &Counter::tapAndMoveClearButton);
  f("originalClearButtonPosition", &Counter::originalClearButtonPosition);
  f("_counter", &Counter::_counter)("_correctCounter", &Counter::_correctCounter);
  f.method("OnIncCounterClicked", &Counter::OnIncCounterClicked);
  f.method("OnDecCounterClicked", &Counter::OnDecCounterClicked);
  f.method("OnClearButtonClicked", &Counter::OnClearButtonClicked);
  f.method("OnOkButtonClicked", &Counter::OnOkButtonClicked);
}
