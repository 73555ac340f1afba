/*
 * Holds two separate lamp puzzles. In the first, a light walks along the lamps by a routine that
 * starts itself again, and the player must pause it on correctIndex; the button handlers steer it
 * through _activeLevel and _currentIndex. In the second, switches and receivers change two flags
 * kept for each lamp, and their handlers end in CheckSplash, which updates the glow and then tests
 * whether all lamps are dark.
 */
#include "minigames/Lamps/LampGames.h"

#include "components/controls/ButtonWaiters.h"
#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "components/receivers/Reciver.h"
#include "foundation/AudioSettings.h"
#include "foundation/URandom.h"

namespace {
void PlayTapButton() {
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::TapButton);
}
void SetObjectActive(Component* component, bool value) {
  if (component) component->gameObject()->SetActive(value);
}
}  // namespace

// ---- LampGameController ----

void LampGameController::Start() {
  // The level and the flag are set before Init, because the routine it starts reads both.
  _baseLevel = logic::CurrentLevel();
  _activeLevel = true;
  Init();
  if (StartButtonWaiter* start = startButtonWaiter.get())
    start->onComplete.Add(this, &LampGameController::OnButtonStartClicked);
  if (PauseButtonWaiter* pause = pauseButtonWaiter.get())
    pause->onComplete.Add(this, &LampGameController::OnButtonPauseClicked);
  SetObjectActive(startButtonWaiter.get(), false);
  SetObjectActive(pauseButtonWaiter.get(), true);
}

void LampGameController::OnDisable() {
  if (StartButtonWaiter* start = startButtonWaiter.get())
    start->onComplete.Remove(this, &LampGameController::OnButtonStartClicked);
  if (PauseButtonWaiter* pause = pauseButtonWaiter.get())
    pause->onComplete.Remove(this, &LampGameController::OnButtonPauseClicked);
}

int LampGameController::RandomLamp() const { return URandom::gameplay().Range(0, static_cast<int>(lamps.size())); }

bool LampGameController::LevelComplete() const {
  const BaseLevel* level = _baseLevel.get();
  return level && level->complete;
}

void LampGameController::ShowOnly(int index) {
  for (size_t i = 0; i < lamps.size(); ++i)
    if (GameObject* lamp = lamps[i].get()) lamp->SetActive(static_cast<int>(i) == index);
}

void LampGameController::Init() {
  if (lamps.empty()) return;
  _currentIndex = RandomLamp();
  StartRoutine(ActivateLamp());
}

Routine LampGameController::ActivateLamp() {
  ShowOnly(_currentIndex);
  if (LevelComplete()) co_return;
  const size_t lit = static_cast<size_t>(_currentIndex);
  co_await Seconds{lit < delays.size() ? delays[lit] : 0.f};
  // The level can complete during either wait, so it is checked after both. While paused, the
  // routine stays in the loop below with its lamp lit, and goes on once the start button sets
  // _activeLevel.
  if (LevelComplete()) co_return;
  while (!_activeLevel) co_await NextFrame{};
  if (LevelComplete()) co_return;
  // The index is read after the pause, so a lamp drawn by a missed pause counts: with five lamps,
  // a drawn 4 makes lamp 0 light next.
  _currentIndex = (_currentIndex + 1) % static_cast<int>(lamps.size());
  StartRoutine(ActivateLamp());
}

void LampGameController::OnButtonPauseClicked() {
  PlayTapButton();
  _activeLevel = false;
  // Each button's handler resets the other button before showing it, so that one can complete
  // again on its next press.
  if (StartButtonWaiter* start = startButtonWaiter.get()) start->Reset();
  SetObjectActive(pauseButtonWaiter.get(), false);
  SetObjectActive(startButtonWaiter.get(), true);
  if (correctIndex == _currentIndex) {
    // A miss draws a new index without lighting it, so the lit lamp can differ from _currentIndex;
    // the winning one is lit here.
    ShowOnly(_currentIndex);
    SetComplete();
  } else {
    _currentIndex = RandomLamp();
  }
}

void LampGameController::OnButtonStartClicked() {
  if (LevelComplete()) return;
  PlayTapButton();
  _activeLevel = true;
  if (PauseButtonWaiter* pause = pauseButtonWaiter.get()) pause->Reset();
  SetObjectActive(startButtonWaiter.get(), false);
  SetObjectActive(pauseButtonWaiter.get(), true);
}

void LampGameController::Describe(Fields<LampGameController> f) {
  BaseTrigger::Describe(f);
  f("startButtonWaiter", &LampGameController::startButtonWaiter);
  f("pauseButtonWaiter", &LampGameController::pauseButtonWaiter);
  f("lamps", &LampGameController::lamps);
  f("delays", &LampGameController::delays);
  f("correctIndex", &LampGameController::correctIndex);
  f("_currentIndex", &LampGameController::_currentIndex);
  f("_activeLevel", &LampGameController::_activeLevel);
}

// ---- LampGameController1 ----

void LampGameController1::Start() {
  // Both lists take their size from splashes, and the handlers check idx against them, so a switch
  // or receiver beyond the last splash does nothing. Values loaded earlier are overwritten.
  _splashes.assign(splashes.size(), true);
  _recived.assign(splashes.size(), true);
  for (size_t i = 0; i < switchers.size(); ++i)
    if (Tap* s = switchers[i].get()) {
      const int idx = static_cast<int>(i);
      s->onComplete.Add(this, [this, idx] { OnSwitcherComplete(idx); });
      s->onReset.Add(this, [this, idx] { OnSwitcherComplete(idx); });
    }
  for (size_t i = 0; i < unRecivers.size(); ++i)
    if (UnReciver* u = unRecivers[i].get()) {
      const int idx = static_cast<int>(i);
      u->onComplete.Add(this, [this, idx] { OnUnRecive(idx); });
      u->onReset.Add(this, [this, idx] { OnRecive(idx); });
    }
}

void LampGameController1::Toggle(int idx) {
  if (idx < static_cast<int>(_splashes.size())) _splashes[idx] = !_splashes[idx];
}

void LampGameController1::OnSwitcherComplete(int idx) {
  // Switch 3 is ignored, and lamp 3 is flipped by switch 2 instead. A lamp whose _recived is false
  // also blocks its own switch, though other switches still flip it.
  if (idx == 3 || idx >= static_cast<int>(_recived.size()) || !_recived[idx]) return;
  // Switch 0 flips lamp 0, switch 1 flips 1 and 2, and switch 2 flips 2, 0 and 3. From four lit
  // lamps, switches 1 and 2 leave only lamp 2 on, and clearing its _recived then makes all dark.
  // The flips come before the checks: with only lamp 1 lit, a test between Toggle(1) and Toggle(2)
  // would complete too early.
  Toggle(idx);
  if (idx == 2) Toggle(0), Toggle(3);
  if (idx == 1) Toggle(2);
  for (size_t i = 0; i < splashes.size(); ++i) CheckSplash(static_cast<int>(i));
}

void LampGameController1::OnUnRecive(int idx) {
  if (idx >= static_cast<int>(_recived.size())) return;
  _recived[idx] = false;
  CheckSplash(idx);
}

void LampGameController1::OnRecive(int idx) {
  if (idx >= static_cast<int>(_recived.size())) return;
  _recived[idx] = true;
  CheckSplash(idx);
}

void LampGameController1::CheckSplash(int idx) {
  if (GameObject* glow = splashes[idx].get()) glow->SetActive(_splashes[idx] && _recived[idx]);
  CheckComplete();
}

void LampGameController1::CheckComplete() {
  for (size_t i = 0; i < _splashes.size(); ++i)
    if (_splashes[i] && _recived[i]) return;
  SetComplete();
}

void LampGameController1::Describe(Fields<LampGameController1> f) {
  BaseTrigger::Describe(f);
  f("switchers", &LampGameController1::switchers);
  f("unRecivers", &LampGameController1::unRecivers);
  f("splashes", &LampGameController1::splashes);
  f("_splashes", &LampGameController1::_splashes);
  f("_recived", &LampGameController1::_recived);
}
