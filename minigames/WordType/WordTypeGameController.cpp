/*
 * Collects letters from button taps and judges the word only once it is full. Start ties each
 * button to its handler, every handler ends in AddChar, and AddChar redraws the labels before it
 * completes or resets. OnDestroy undoes the same subscriptions.
 */
#include "minigames/WordType/WordTypeGameController.h"

#include "components/input/Tap.h"
#include "engine/render/TextLabel.h"
#include "game/GameController.h"

namespace {
using Handler = void (WordTypeGameController::*)();
// The handler of button i.
constexpr Handler kHandlers[] = {&WordTypeGameController::OnType0, &WordTypeGameController::OnType1,
                                 &WordTypeGameController::OnType2, &WordTypeGameController::OnType3,
                                 &WordTypeGameController::OnType4};
}  // namespace

void WordTypeGameController::Start() {
  for (size_t i = 0; i < buttons.size() && i < std::size(kHandlers); ++i)
    if (Tap* button = buttons[i].get()) button->onComplete.Add(this, kHandlers[i]);
  _currentWord.clear();
  UpdateText();
}

void WordTypeGameController::OnDestroy() {
  for (size_t i = 0; i < buttons.size() && i < std::size(kHandlers); ++i)
    if (Tap* button = buttons[i].get()) button->onComplete.Remove(this, kHandlers[i]);
}

void WordTypeGameController::AddChar(int index) {
  // A button beyond the end of a shorter word types nothing.
  if (index < 0 || index >= static_cast<int>(originalWord.size())) return;
  _currentWord += originalWord[index];
  UpdateText();
  // For GLOVE, typing G, L, O, E draws no objection; the fifth letter V fills the length without a
  // match and triggers Reset. Pressing one button twice adds its letter twice.
  if (_currentWord == originalWord)
    SetComplete();
  else if (_currentWord.size() == originalWord.size())
    Reset();
}

void WordTypeGameController::UpdateText() {
  // Goes over every position, not just the typed ones, so clearing the word also blanks old
  // letters.
  for (size_t p = 0; p < originalWord.size() && p < texts.size(); ++p)
    if (TextLabel* label = texts[p].get()) label->SetText(p < _currentWord.size() ? std::string(1, _currentWord[p]) : "");
}

void WordTypeGameController::Reset() {
  BaseTrigger::Reset();
  _currentWord.clear();
  UpdateText();
  if (GameController* controller = GameController::instance.get()) controller->Error();
}

void WordTypeGameController::Describe(Fields<WordTypeGameController> f) {
  BaseTrigger::Describe(f);
  f("originalWord", &WordTypeGameController::originalWord);
  f("buttons", &WordTypeGameController::buttons);
  f("texts", &WordTypeGameController::texts);
  f("_currentWord", &WordTypeGameController::_currentWord);
}
