/*
 * Checks how the control panel lends its controls to level components: a show brings the owner's
 * callbacks, and a hide takes them back. A table of six controls runs through the same three
 * life-cycle tests, and single tests cover what is particular to one control or to the panel as a
 * whole. Delayed shows take effect in the next frame, so the tests act between the request and the
 * step to reach the waiting state. Whether the owner is enabled at that moment decides if a
 * waiting show survives a hide. The last test follows a level's UI part into the screen's
 * container.
 */
#include <gtest/gtest.h>

#include <functional>

#include "components/controls/UIElement.h"
#include "engine/render/RectTransform.h"
#include "foundation/LocaleService.h"
#include "tests/components/controls/ControlsFixture.h"

using Core::Services::LocaleService;

namespace {
class ControlPanelTest : public ControlsFixture {};

// A control of the panel, its show with an owner's complete and error callbacks, its hide and
// the handlers it holds.
struct ControlCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // Returned as the base Component because the controls share no closer type that the tests need;
  // they just ask for its game object.
  std::function<Component*(StandartControls&)> control;
  std::function<void(StandartControls&, CallCounter&)> show;
  std::function<void(StandartControls&)> hide;
  // Counts event handlers where the control has events. The joystick and the number pad keep a
  // single callback, so for them the result is 0 or 1.
  std::function<size_t(StandartControls&)> handlers;
};

// Pass null for a control without an error event; then just the complete handlers count. A control
// with both events counts 2 for one owner and would count 4 if the owner were added twice.
size_t Handlers(BaseTrigger* c, Event<>* error = nullptr) { return c->onComplete.Count() + (error ? error->Count() : 0); }

// Each row must request a show that waits a frame, because the shared tests check that the control
// is still hidden right after the call. The start button therefore passes true as its last
// argument, which asks for the delay.
const ControlCase kControls[] = {
    {"AnswerGrid", [](StandartControls& p) { return p.answerGrid.get(); },
     [](StandartControls& p, CallCounter& o) { p.ShowAnswerGrid({"a", "b"}, 0, o.Complete(), o.Error()); },
     [](StandartControls& p) { p.HideAnswerGrid(); },
     [](StandartControls& p) { return Handlers(p.answerGrid.get(), &p.answerGrid->onError); }},
    {"Counter", [](StandartControls& p) { return p.counter.get(); },
     [](StandartControls& p, CallCounter& o) { p.ShowCounter(3, false, o.Complete(), o.Error()); },
     [](StandartControls& p) { p.HideCounter(); },
     [](StandartControls& p) { return Handlers(p.counter.get(), &p.counter->onError); }},
    {"InputAnswerField", [](StandartControls& p) { return p.inputAnswerField.get(); },
     [](StandartControls& p, CallCounter& o) { p.ShowInputAnswerField("cat", {}, o.Complete(), o.Error()); },
     [](StandartControls& p) { p.HideInputAnswerField(); },
     [](StandartControls& p) { return Handlers(p.inputAnswerField.get(), &p.inputAnswerField->onError); }},
    {"StartButton", [](StandartControls& p) { return p.startButton.get(); },
     [](StandartControls& p, CallCounter& o) { p.ShowStartButton(false, o.Complete(), true); },
     [](StandartControls& p) { p.HideStartButton(); },
     [](StandartControls& p) { return Handlers(p.startButton.get()); }},
    {"CrossJoystick", [](StandartControls& p) { return p.crossJoystick.get(); },
     [](StandartControls& p, CallCounter& o) { p.ShowCrossJoystick(o.Complete(), nullptr, nullptr, nullptr); },
     [](StandartControls& p) { p.HideCrossJoystick(); },
     [](StandartControls& p) { return size_t(p.crossJoystick->_onLeft ? 1 : 0); }},
    {"NumberPad", [](StandartControls& p) { return p.numberPad.get(); },
     [](StandartControls& p, CallCounter& o) {
       p.ShowNumberPad(o.Complete(), o.Error(), nullptr, nullptr, nullptr, true, false, 1, 0);
     },
     [](StandartControls& p) { p.HideNumberPad(); },
     [](StandartControls& p) { return size_t(p.numberPad->_onOkClicked ? 1 : 0); }},
};

class EachControl : public ControlsFixture, public testing::WithParamInterface<ControlCase> {};
}  // namespace

// The show is only noted at first: the object stays inactive until the next frame. At least one
// handler is expected, not an exact number, since the count differs from control to control.
TEST_P(EachControl, ShowsOneFrameLaterWithTheCallbacks) {
  const ControlCase& c = GetParam();
  c.show(*panel, *Owner());
  EXPECT_FALSE(c.control(*panel)->gameObject()->activeSelf());
  Step();
  EXPECT_TRUE(c.control(*panel)->gameObject()->activeSelf());
  EXPECT_GE(c.handlers(*panel), 1u);
}

// A waiter that lets go of the control in the frame it asked for it (disabled, then hiding the
// control): nothing shows later and none of its callbacks is left.
TEST_P(EachControl, AnOwnerThatLetGoBeforeTheShowLendsNothing) {
  const ControlCase& c = GetParam();
  CallCounter* owner = Owner();
  c.show(*panel, *owner);
  // The order matters: the owner is disabled before the hide, as when a waiter's object is
  // switched off. A hide alone would leave the waiting show of an enabled owner in place.
  owner->SetEnabled(false);
  c.hide(*panel);
  // Two frames, one more than a show needs, so that a late show would be noticed.
  Step(2);
  EXPECT_FALSE(c.control(*panel)->gameObject()->activeSelf());
  EXPECT_EQ(c.handlers(*panel), 0u);
}

// Disabled, hidden and enabled again within the frame: its callbacks are lent once.
TEST_P(EachControl, AnOwnerBackWithinTheFrameLendsItsCallbacksOnce) {
  const ControlCase& c = GetParam();
  CallCounter* first = Owner("First");
  c.show(*panel, *first);
  Step();
  // The number of handlers one plain show adds, measured rather than written down because it
  // depends on the control. The hide that follows removes them, so they don't mix with the second
  // part.
  const size_t once = c.handlers(*panel);
  c.hide(*panel);

  CallCounter* owner = Owner();
  c.show(*panel, *owner);
  owner->SetEnabled(false);
  c.hide(*panel);
  // By the time the frame comes the owner is enabled again and has asked twice. If both requests
  // were carried out, its callbacks would be counted double.
  owner->SetEnabled(true);
  c.show(*panel, *owner);
  Step(2);
  EXPECT_TRUE(c.control(*panel)->gameObject()->activeSelf());
  EXPECT_EQ(c.handlers(*panel), once);
}

// The lambda names each test after its table row, which gives names such as
// Controls/EachControl.ShowsOneFrameLaterWithTheCallbacks/Counter.
INSTANTIATE_TEST_SUITE_P(Controls, EachControl, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

// A second show before the frame adds to the first instead of replacing it, so both owners hear
// each result.
TEST_F(ControlPanelTest, TwoShowsInOneFrameBothAddTheirCallbacksAndTheHideDropsBoth) {
  CallCounter* first = Owner("First");
  CallCounter* second = Owner("Second");
  panel->ShowCounter(2, false, first->Complete(), first->Error());
  panel->ShowCounter(2, false, second->Complete(), second->Error());
  Step();
  Counter* counter = panel->counter.get();
  // Pressed at 0 while 2 is wanted: one error for each owner, two in sum. Two increments then make
  // the value right, and each owner gets one completion.
  counter->OnOkButtonClicked();
  EXPECT_EQ(first->errors + second->errors, 2);
  counter->OnIncCounterClicked();
  counter->OnIncCounterClicked();
  counter->OnOkButtonClicked();
  EXPECT_EQ(first->completes + second->completes, 2);

  panel->HideCounter();
  EXPECT_FALSE(Shown(panel->counter));
  EXPECT_EQ(counter->onComplete.Count() + counter->onError.Count(), 0u);
}

// The old level's waiter hides the grid as it goes; the new level's waiter, which asked for it in
// the same frame, still gets it.
TEST_F(ControlPanelTest, AHideByAnotherOwnerLeavesAWaitingShowAlone) {
  // Two owners of the same grid: one already has it on screen, the other has a show still waiting
  // when the hide arrives.
  CallCounter* old = Owner("Old");
  CallCounter* next = Owner("Next");
  panel->ShowAnswerGrid({"a"}, 0, old->Complete(), old->Error());
  Step();
  panel->ShowAnswerGrid({"b"}, 0, next->Complete(), next->Error());
  old->SetEnabled(false);
  // This drops the callbacks of the show already made but not the waiting request, because its
  // owner is still enabled. That is why the click below reaches the new owner and not the old one.
  panel->HideAnswerGrid();
  Step();
  // Stops the test here on failure, since clicking an answer makes no sense without a shown grid.
  ASSERT_TRUE(Shown(panel->answerGrid));
  panel->answerGrid->OnAnswerClicked(0);
  EXPECT_EQ(old->completes, 0);
  EXPECT_EQ(next->completes, 1);
}

// The last argument of both calls is the delay: false shows the button within the call, true
// leaves it for the next frame.
TEST_F(ControlPanelTest, ButtonsWaitOnlyWithDelay) {
  CallCounter* owner = Owner();
  panel->ShowOkButton(false, owner->Complete(), false);
  EXPECT_TRUE(Shown(panel->okButton));
  panel->ShowStartButton(false, owner->Complete(), true);
  EXPECT_FALSE(Shown(panel->startButton));
  Step();
  EXPECT_TRUE(Shown(panel->startButton));
  panel->okButton->OnOkButtonClicked();
  EXPECT_EQ(owner->completes, 1);
}

// HideAll differs from the single hides: it switches objects off but leaves the owners' handlers
// in place, one each on the grid and the OK button.
TEST_F(ControlPanelTest, HideAllHidesEveryControlAndKeepsCallbacks) {
  CallCounter* owner = Owner();
  panel->ShowAnswerGrid({"a"}, 0, owner->Complete(), owner->Error());
  panel->ShowOkButton(false, owner->Complete(), false);
  // The grid's show is delayed, so it needs this frame to be on screen and hold its callback
  // before everything is hidden.
  Step();
  panel->HideAll();
  for (int i = 0; i < panel->transform()->childCount(); ++i)
    EXPECT_FALSE(panel->transform()->GetChild(i)->gameObject()->activeSelf());
  EXPECT_EQ(panel->answerGrid->onComplete.Count(), 1u);
  EXPECT_EQ(panel->okButton->onComplete.Count(), 1u);
}

// An answer whose lower-cased form is a text id shows that text; others stay as written.
TEST_F(ControlPanelTest, AnswersAreTranslatedWhenTheLanguageHasThem) {
  // The id is in lower case: "Answer_Yes" is lowered to "answer_yes" and found, while "Maybe" has
  // no entry.
  LocaleService::Instance().SetString("answer_yes", "Oui");
  const std::vector<std::string> answers{"Answer_Yes", "Maybe"};
  panel->ShowAnswerGrid(answers, 0, nullptr, nullptr);
  Step();
  ASSERT_EQ(panel->answerGrid->texts.size(), 2u);
  EXPECT_EQ(panel->answerGrid->texts[0]->text, "Oui");
  EXPECT_EQ(panel->answerGrid->texts[1]->text, "Maybe");
  // The translation must not write into the caller's list.
  EXPECT_EQ(answers[0], "Answer_Yes");
  LocaleService::Forget();
}

// The phone pad lent under a level object comes back under the panel at its first home.
TEST_F(ControlPanelTest, PhonePadGoesBackHomeAfterEveryLending) {
  NumberPad* pad = panel->numberPadPhone.get();
  // Position and scale differ from the defaults, so a pad that came back without them restored
  // would be noticed.
  pad->transform()->SetLocalPosition({1, 2, 0});
  pad->transform()->SetLocalScale({0.5f, 0.5f, 1});
  GameObject* phone = Object("Phone", {3, -1, 0});
  CallCounter* owner = Owner();

  for (int lending = 0; lending < 2; ++lending) {
    // Taken before each lending: moving the pad under the phone must not shift it on screen,
    // although its parent changes.
    const Vector3 world = pad->transform()->position();
    panel->ShowNumberPadPhone(owner->Complete(), nullptr, nullptr, phone->transform(), 1, 4);
    Step();
    EXPECT_EQ(pad->transform()->parent(), phone->transform());
    EXPECT_EQ(pad->transform()->position(), world);
    EXPECT_TRUE(pad->_onOkClicked);
    pad->transform()->SetLocalPosition({9, 9, 0});  // moved while lent: the home stays the first one

    // The return happens within the call; no frame is stepped before the parent, place and
    // callback are checked. The second round shows that the stray position set while lent was not
    // saved as a new home.
    panel->HideNumberPadPhone();
    EXPECT_EQ(pad->transform()->parent(), panel->transform());
    EXPECT_EQ(pad->transform()->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(pad->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_FALSE(Shown(panel->numberPadPhone));
    EXPECT_FALSE(pad->_onOkClicked);
  }
}

TEST_F(ControlPanelTest, UIElementMovesIntoTheLevelContainerKeepingPlaceAndTurn) {
  // Created with a RectTransform from the start, which the cast on the next line relies on.
  GameObject* part = GameObject::CreateWith<RectTransform>("Sign", level->transform());
  auto* rect = static_cast<RectTransform*>(part->transform());
  rect->SetAnchoredPosition3D({120, -40, 0});
  rect->SetLocalEulerAngles({0, 0, 30});
  rect->SetLocalScale({2, 2, 1});
  // Added after the place, turn and scale are set, so the move in the next frame sees the final
  // values.
  part->AddComponent<UIElement>();
  Step();
  EXPECT_EQ(rect->parent(), screen->levelContainer.get());
  EXPECT_EQ(rect->anchoredPosition3D(), (Vector3{120, -40, 0}));
  // Scale is the one thing not carried over: 2 becomes 1 in the container.
  EXPECT_EQ(rect->localScale(), (Vector3{1, 1, 1}));
  // The angle is compared with a tolerance because it may pick up rounding on the way through the
  // rotation.
  EXPECT_NEAR(rect->eulerAngles().z, 30, 1e-3);
}
