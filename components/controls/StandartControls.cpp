/*
 * Shows and hides the panel's controls on behalf of waiters. Each Show packs the setup of its
 * control into a function and hands it to ShowControl, which runs it at once or from a routine one
 * frame later. Waiting shows are recorded in _pendingShows, where HideControl can cancel them
 * before their turn. The setup activates the control, calls Init and connects the callbacks, and
 * the matching Hide undoes this. The phone pad also changes parent, so its home position and scale
 * are kept for the way back.
 */
#include "components/controls/StandartControls.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Sprite.h"
#include "foundation/LocaleService.h"

using Core::Services::LocaleService;

namespace {
// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Keeps the number and order of the answers, so the caller's correctIndex still points at the same
// one.
std::vector<std::string> Translated(const std::vector<std::string>& answers) {
  LocaleService& locale = LocaleService::Instance();
  std::vector<std::string> out;
  out.reserve(answers.size());
  for (const std::string& answer : answers) {
    const std::string id = Lower(answer);
    // "Yes" is looked up as "yes"; if that id is unknown, the answer keeps its own spelling,
    // "Yes".
    out.push_back(locale.IsContainsLocale(id) ? locale.GetString(id) : answer);
  }
  return out;
}

// True for an empty list, so a show without owners is not held back.
bool AllLive(const std::vector<ControlCallback<>>& owners) {
  return std::all_of(owners.begin(), owners.end(), [](const ControlCallback<>& c) { return c.OwnerLive(); });
}
}  // namespace

// ---- showing and hiding, shared ----

void StandartControls::ShowControl(Component* control, bool wait, std::vector<Callback> owners,
                                   std::function<void()> show) {
  // An unset control is skipped quietly: the show is neither run nor queued.
  if (!control) return;
  // The immediate path checks no owners and leaves no record, so a hide has nothing to cancel.
  if (!wait) {
    show();
    return;
  }
  // Drops records whose routine stopped before it could remove them itself. A record with an empty
  // handle is kept.
  std::erase_if(_pendingShows, [](const auto& p) { return p->routine && !p->routine.running(); });
  auto pending = std::make_shared<PendingShow>();
  pending->control = control;
  pending->owners = std::move(owners);
  // Recorded before the routine starts, so a hide can find it during the whole wait.
  _pendingShows.push_back(pending);
  pending->routine = StartRoutine(ShowAfterFrame(pending, std::move(show)));
}

// Both parameters are taken by value: the coroutine keeps its own copies, while references could
// dangle once ShowControl has returned.
Routine StandartControls::ShowAfterFrame(std::shared_ptr<PendingShow> pending, std::function<void()> show) {
  co_await NextFrame{};
  // Removed before the checks, so the record goes whether or not the show runs.
  std::erase(_pendingShows, pending);
  // The control may have been destroyed during the wait, so it is tested again along with the
  // cancel mark and the owners.
  if (!pending->control || pending->cancelled || !AllLive(pending->owners)) co_return;
  show();
}

void StandartControls::HideControl(Component* control) {
  if (!control) return;
  // The mark is needed besides the owner check in ShowAfterFrame. Say a waiter is enabled,
  // disabled and enabled again within one frame: two shows wait, and by their turn the owner is
  // live for both. The hide in between marked the first, so only the second runs and the callbacks
  // are added once.
  for (const auto& pending : _pendingShows)
    if (pending->control.get() == control && !AllLive(pending->owners)) pending->cancelled = true;
  control->gameObject()->SetActive(false);
}

void StandartControls::HideAll() {
  Transform* t = transform();
  // Works on children, not on the control fields, so a phone pad lent to another parent is not
  // reached.
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

// ---- answer grid, counter, answer field ----

void StandartControls::ShowAnswerGrid(const std::vector<std::string>& answers, int correctIndex,
                                      Callback onAnswerComplete, Callback onError) {
  AnswerGrid* grid = answerGrid.get();
  // The answers are translated now, in the capture, not when the grid appears.
  ShowControl(grid, true, {onAnswerComplete, onError},
              [grid = answerGrid, answers = Translated(answers), correctIndex, onAnswerComplete, onError] {
                if (!grid) return;
                grid->gameObject()->SetActive(true);
                // Init follows the activation, so its data is set after anything the activation
                // itself does.
                grid->Init(answers, correctIndex);
                onAnswerComplete.AddTo(grid->onComplete);
                onError.AddTo(grid->onError);
              });
}

void StandartControls::HideAnswerGrid() {
  if (AnswerGrid* grid = answerGrid.get()) {
    HideControl(grid);
    // Init is not relied on to drop old listeners; without this, the next show would add its
    // callbacks to the ones left here.
    grid->onComplete.Clear();
    grid->onError.Clear();
  }
}

void StandartControls::ShowCounter(int correctCounter, bool enableTapAndMoveClearButton, Callback onCounterComplete,
                                   Callback onError) {
  // The values are captured by copy because the show runs after this call has returned.
  ShowControl(counter.get(), true, {onCounterComplete, onError},
              [c = counter, correctCounter, enableTapAndMoveClearButton, onCounterComplete, onError] {
                if (!c) return;
                c->gameObject()->SetActive(true);
                c->Init(correctCounter, enableTapAndMoveClearButton);
                onCounterComplete.AddTo(c->onComplete);
                onError.AddTo(c->onError);
              });
}

void StandartControls::HideCounter() {
  if (Counter* c = counter.get()) {
    HideControl(c);
    c->onComplete.Clear();
    c->onError.Clear();
  }
}

void StandartControls::ShowInputAnswerField(const std::string& correct, const std::vector<std::string>& addCorrects,
                                            Callback onInputComplete, Callback onError) {
  // The strings arrive as references and are copied into the function, since the caller's may be
  // gone a frame later. Unlike the grid's answers they are not translated here.
  ShowControl(inputAnswerField.get(), true, {onInputComplete, onError},
              [field = inputAnswerField, correct, addCorrects, onInputComplete, onError] {
                if (!field) return;
                field->gameObject()->SetActive(true);
                field->Init(correct, addCorrects);
                onInputComplete.AddTo(field->onComplete);
                onError.AddTo(field->onError);
              });
}

void StandartControls::HideInputAnswerField() {
  if (InputAnswerField* field = inputAnswerField.get()) {
    HideControl(field);
    field->onComplete.Clear();
    field->onError.Clear();
  }
}

// ---- buttons ----

namespace {
// The button is reset by Init even if it was already active, so one that completed earlier can be
// clicked again. The callback is added last, after the resets.
void ShowButton(const Ref<StartButton>& button, bool autoReset,
                const ControlCallback<>& onButtonComplete) {
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->Init(autoReset);
  onButtonComplete.AddTo(button->onComplete);
}
}  // namespace

void StandartControls::ShowStartButton(bool autoReset, Callback onButtonComplete, bool useDelay) {
  // With useDelay off the button is ready when this call returns. The function reads the field
  // through the panel, which also runs the routine when there is a delay.
  ShowControl(startButton.get(), useDelay, {onButtonComplete},
              [this, autoReset, onButtonComplete] { ShowButton(startButton, autoReset, onButtonComplete); });
}

void StandartControls::ShowPauseButton(bool autoReset, Callback onButtonComplete, bool useDelay) {
  ShowControl(pauseButton.get(), useDelay, {onButtonComplete},
              [this, autoReset, onButtonComplete] { ShowButton(pauseButton, autoReset, onButtonComplete); });
}

void StandartControls::ShowOkButton(bool autoReset, Callback onButtonComplete, bool useDelay) {
  ShowControl(okButton.get(), useDelay, {onButtonComplete},
              [this, autoReset, onButtonComplete] { ShowButton(okButton, autoReset, onButtonComplete); });
}

void StandartControls::HideStartButton() {
  if (StartButton* b = startButton.get()) {
    HideControl(b);
    // Empties the whole list, including callbacks that did not come from the waiter asking for the
    // hide.
    b->onComplete.Clear();
  }
}

void StandartControls::HidePauseButton() {
  if (StartButton* b = pauseButton.get()) {
    HideControl(b);
    b->onComplete.Clear();
  }
}

void StandartControls::HideOkButton() {
  if (StartButton* b = okButton.get()) {
    HideControl(b);
    b->onComplete.Clear();
  }
}

// ---- joysticks ----

void StandartControls::ShowLeftRightJoystick(Callback onLeft, Callback onRight, Callback onJump,
                                             LeftRightJoystickTypes type) {
  // All three callbacks count as owners: if one of their components is no longer live, the
  // joystick does not appear.
  ShowControl(leftRightJoystick.get(), true, {onLeft, onRight, onJump},
              [joystick = leftRightJoystick, onLeft, onRight, onJump, type] {
                if (!joystick) return;
                joystick->gameObject()->SetActive(true);
                joystick->Init(onLeft.AsFunction(), onRight.AsFunction(), onJump.AsFunction(), type);
              });
}

void StandartControls::HideLeftRightJoystick() { HideControl(leftRightJoystick.get()); }

namespace {
// Shared by both cross joysticks. The result holds its own copies of the Ref and the callbacks, so
// it can outlive the arguments.
std::function<void()> ShowCross(Ref<CrossJoystick> joystick, const ControlCallback<>& onLeft,
                                const ControlCallback<>& onRight, const ControlCallback<>& onUp,
                                const ControlCallback<>& onDown) {
  return [joystick, onLeft, onRight, onUp, onDown] {
    if (!joystick) return;
    joystick->gameObject()->SetActive(true);
    joystick->Init(onLeft.AsFunction(), onRight.AsFunction(), onUp.AsFunction(), onDown.AsFunction());
  };
}
}  // namespace

void StandartControls::ShowCrossJoystick(Callback onLeft, Callback onRight, Callback onUp, Callback onDown) {
  // Both calls must name the same joystick: the first is the one a hide cancels by, the second the
  // one that is shown.
  ShowControl(crossJoystick.get(), true, {onLeft, onRight, onUp, onDown},
              ShowCross(crossJoystick, onLeft, onRight, onUp, onDown));
}

void StandartControls::HideCrossJoystick() { HideControl(crossJoystick.get()); }

void StandartControls::ShowCrossDriveJoystick(Callback onLeft, Callback onRight, Callback onUp, Callback onDown) {
  // A separate control with its own waiting shows, so hiding the other cross joystick does not
  // cancel this one.
  ShowControl(crossDriveJoystick.get(), true, {onLeft, onRight, onUp, onDown},
              ShowCross(crossDriveJoystick, onLeft, onRight, onUp, onDown));
}

void StandartControls::HideCrossDriveJoystick() { HideControl(crossDriveJoystick.get()); }

// ---- number pads ----

void StandartControls::ShowNumberPad(Callback onOkClicked, Callback onClearClicked, DigitCallback onNumberClicked,
                                     std::shared_ptr<Sprite> buttonSprite, std::shared_ptr<Sprite> inputSprite,
                                     bool showNumberText, bool isSmallButton, int textFieldCount,
                                     int maxCharacterCount) {
  // Defaults are chosen at the call, so a change to the panel's sprites during the waiting frame
  // has no effect on this show.
  if (!buttonSprite) buttonSprite = numberPadButtonSprite;
  if (!inputSprite) inputSprite = numberPadInputSprite;
  // The owner list holds only callbacks without arguments, so the digit callback is left out.
  // NumberPadWaiter gives all three the same owner, so the first two cover it.
  ShowControl(numberPad.get(), true, {onOkClicked, onClearClicked},
              [pad = numberPad, onOkClicked, onClearClicked, onNumberClicked, buttonSprite, inputSprite,
               showNumberText, isSmallButton, textFieldCount, maxCharacterCount] {
                if (!pad) return;
                pad->gameObject()->SetActive(true);
                pad->Init(onOkClicked.AsFunction(), onClearClicked.AsFunction(), onNumberClicked.AsFunction(),
                          buttonSprite, inputSprite, showNumberText, isSmallButton, textFieldCount,
                          maxCharacterCount);
              });
}

void StandartControls::HideNumberPad() {
  if (NumberPad* pad = numberPad.get()) {
    // Cancelling relies on the owner being no longer live, so a show queued by another, still
    // enabled waiter stays and brings the pad back on its turn.
    HideControl(pad);
    pad->ClearEvents();
  }
}

void StandartControls::ShowNumberPadPhone(Callback onOkClicked, Callback onClearClicked,
                                          DigitCallback onNumberClicked, Transform* parent, int textFieldCount,
                                          int maxCharacterCount) {
  // The parent is held as a Ref because it may be destroyed during the wait; the pad then stays
  // where it is.
  ShowControl(numberPadPhone.get(), true, {onOkClicked, onClearClicked},
              [this, onOkClicked, onClearClicked, onNumberClicked, lender = Ref<Transform>(parent),
               lent = parent != nullptr, textFieldCount, maxCharacterCount] {
                NumberPad* pad = numberPadPhone.get();
                if (!pad) return;
                pad->gameObject()->SetActive(true);
                pad->Init(onOkClicked.AsFunction(), onClearClicked.AsFunction(), onNumberClicked.AsFunction(),
                          nullptr, nullptr, true, false, textFieldCount, maxCharacterCount);
                Transform* t = pad->transform();
                // A default position means no home has been saved yet. The save must come before
                // SetParent, because local values are relative to the current parent.
                if (_numberPadPhonePosition == Vector3{}) {
                  _numberPadPhonePosition = t->localPosition();
                  _numberPadPhoneScale = t->localScale();
                }
                if (lent && lender) t->SetParent(lender.get(), true);
              });
}

void StandartControls::HideNumberPadPhone() {
  NumberPad* pad = numberPadPhone.get();
  if (!pad) return;
  Transform* t = pad->transform();
  // The parent comes first: keeping the world position changes the local values, which the next
  // two lines then set back to the saved home.
  t->SetParent(transform(), true);
  t->SetLocalScale(_numberPadPhoneScale);
  t->SetLocalPosition(_numberPadPhonePosition);
  HideControl(pad);
  pad->ClearEvents();
}

// The phone pad's home is described along with the controls; the waiting shows are not, as they
// exist only while running.
void StandartControls::Describe(Fields<StandartControls> f) {
  f("answerGrid", &StandartControls::answerGrid)("counter", &StandartControls::counter);
  f("inputAnswerField", &StandartControls::inputAnswerField)("startButton", &StandartControls::startButton);
  f("pauseButton", &StandartControls::pauseButton)("leftRightJoystick", &StandartControls::leftRightJoystick);
  f("crossJoystick", &StandartControls::crossJoystick)("okButton", &StandartControls::okButton);
  f("numberPad", &StandartControls::numberPad)("numberPadButtonSprite", &StandartControls::numberPadButtonSprite);
  f("numberPadInputSprite", &StandartControls::numberPadInputSprite);
  f("crossDriveJoystick", &StandartControls::crossDriveJoystick)("numberPadPhone", &StandartControls::numberPadPhone);
  f("_numberPadPhonePosition", &StandartControls::_numberPadPhonePosition);
  f("_numberPadPhoneScale", &StandartControls::_numberPadPhoneScale);
}
