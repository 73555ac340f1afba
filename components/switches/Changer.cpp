/*
 * Links triggers to visible changes through their complete and reset events. A Changer listens
 * only while enabled; each event makes it read the state of all watched triggers again, and a
 * passed check starts a timed sequence that hides, shows and then completes. The other two
 * components listen from Start to OnDestroy, so disabling them does not cut them off. Handlers
 * have to be removed under the same conditions as they were added.
 */
#include "components/switches/Changer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/GameController.h"
#include "game/RoutineHost.h"

// ---- Changer ----

void Changer::OnEnable() {
  for (const Ref<BaseTrigger>& t : waitForTriggers)
    if (BaseTrigger* trigger = t.get()) {
      trigger->onComplete.Add(this, &Changer::OnComplete);
      trigger->onReset.Add(this, &Changer::OnReset);
    }
}

void Changer::OnDisable() {
  // The reset uses the trigger's own state and runs whether or not the change was ever made; the
  // hidden and shown objects are left as they are.
  if (resetOnDisable) Reset();
  for (const Ref<BaseTrigger>& t : waitForTriggers)
    if (BaseTrigger* trigger = t.get()) {
      trigger->onComplete.Remove(this, &Changer::OnComplete);
      trigger->onReset.Remove(this, &Changer::OnReset);
    }
}

void Changer::OnComplete() {
  if (Complete) return;
  if (checkInNextFrame)
    StartRoutine(CheckNextFrame());
  else
    Check();
}

Routine Changer::CheckNextFrame() {
  // Triggers that change later in this frame get to settle first, so the check sees their final
  // states.
  co_await NextFrame{};
  Check();
}

void Changer::Check() {
  for (size_t i = 0; i < waitForTriggers.size(); ++i) {
    const BaseTrigger* trigger = waitForTriggers[i].get();
    const bool complete = trigger && trigger->Complete;
    // A trigger beyond the end of invert must be complete. With two triggers and invert {true},
    // the first must not be complete and the second must. An empty reference counts as not
    // complete, so it blocks the change unless inverted, and an empty watch list passes.
    const bool wanted = invert.empty() || i >= invert.size() ? true : !invert[i];
    if (complete != wanted) return;
  }
  // On the game's routine host, so the sequence goes on when this object hides itself. Without
  // one (a scene that has no screens) it runs here.
  RoutineHost::Start(ChangeSequence(), this);
}

Routine Changer::ChangeSequence() {
  co_await RoutineGuard{this};
  auto setTopPanel = [](bool active) {
    if (GameController* controller = GameController::instance.get()) controller->SetTopPanelActive(active);
  };
  if (disableTopPanelOnComplete) setTopPanel(false);
  if (delay > 0) co_await Seconds{delay};
  GameObject* own = gameObject();
  const bool hidesItself =
      std::any_of(needToHide.begin(), needToHide.end(), [&](const Ref<GameObject>& o) { return o.get() == own; });
  // Hiding the own object runs OnDisable, which resets this trigger, so listeners must hear of the
  // completion before that.
  if (resetOnDisable && hidesItself) SetComplete();  // before hiding disables and resets it
  // SetActive can run handlers of other components, so the loops go over copies that stay the same
  // if those handlers change the lists.
  const std::vector<Ref<GameObject>> hide = needToHide, show = needToShow;
  for (const Ref<GameObject>& o : hide)
    if (o) o->SetActive(false);
  // Showing comes after hiding, so an object in both lists ends up shown.
  for (const Ref<GameObject>& o : show) {
    if (!o) continue;
    o->SetActive(true);
    if (showInMyPosition) o->transform()->SetPosition(transform()->position());
    if (showWithMyRotation) o->transform()->SetRotation(transform()->rotation());
    // The scale is copied as a local value, so parents with different scales still give different
    // sizes.
    if (showWithMyScale) o->transform()->SetLocalScale(transform()->localScale());
  }
  if (completeDelay > 0) co_await Seconds{completeDelay};
  // A changer that hid itself was reset by its own disable and stays so.
  if (!(resetOnDisable && !gameObject()->activeInHierarchy())) SetComplete();
  // The top panel stays away for one more second after the completion.
  co_await Seconds{1.0f};
  if (disableTopPanelOnComplete) setTopPanel(true);
}

void Changer::OnReset() {
  // Only a finished change is undone; a reset that arrives while the sequence is still waiting
  // does not stop it.
  if (resetOnTargetReset && Complete) {
    if (!dontShowOnReset)
      for (const Ref<GameObject>& o : needToHide)
        if (o) o->SetActive(true);
    if (!dontHideOnReset)
      for (const Ref<GameObject>& o : needToShow)
        if (o) o->SetActive(false);
    Reset();
  }
  // A reset can also be what an inverted entry waits for, so the condition is checked again. The
  // Reset above must come first, since OnComplete returns at once while this is complete.
  OnComplete();
}

void Changer::Describe(Fields<Changer> f) {
  BaseTrigger::Describe(f);
  f("showInMyPosition", &Changer::showInMyPosition)("showWithMyScale", &Changer::showWithMyScale);
  f("showWithMyRotation", &Changer::showWithMyRotation)("waitForTriggers", &Changer::waitForTriggers);
  f("invert", &Changer::invert)("needToHide", &Changer::needToHide)("needToShow", &Changer::needToShow);
  f("delay", &Changer::delay)("completeDelay", &Changer::completeDelay)("resetOnDisable", &Changer::resetOnDisable);
  f("resetOnTargetReset", &Changer::resetOnTargetReset)("dontShowOnReset", &Changer::dontShowOnReset);
  f("dontHideOnReset", &Changer::dontHideOnReset)("checkInNextFrame", &Changer::checkInNextFrame);
}

// ---- TriggerChanger ----

void TriggerChanger::Start() {
  if (BaseTrigger* t = waitForTrigger.get()) {
    t->onComplete.Add(this, &TriggerChanger::OnTrigger);
    // The flag is read again in OnDestroy to decide on the removal, so it must keep its value in
    // between.
    if (resetOnTargetReset) t->onReset.Add(this, &TriggerChanger::OnTriggerReset);
  }
}

void TriggerChanger::OnDestroy() {
  if (BaseTrigger* t = waitForTrigger.get()) {
    t->onComplete.Remove(this, &TriggerChanger::OnTrigger);
    if (resetOnTargetReset) t->onReset.Remove(this, &TriggerChanger::OnTriggerReset);
  }
}

namespace {
void SetEnabledAll(const std::vector<Ref<BaseTrigger>>& triggers, bool enabled) {
  for (const Ref<BaseTrigger>& t : triggers)
    if (t) t->SetEnabled(enabled);
}
}  // namespace

void TriggerChanger::OnTrigger() {
  Debug::Log("On trigger");
  SetEnabledAll(triggersToEnable, true);
  // Disabling comes last, so a trigger in both lists ends up disabled here and enabled after
  // OnTriggerReset.
  SetEnabledAll(triggersToDisable, false);
}

void TriggerChanger::OnTriggerReset() {
  Debug::Log("On trigger reset");
  SetEnabledAll(triggersToEnable, false);
  SetEnabledAll(triggersToDisable, true);
}

void TriggerChanger::Describe(Fields<TriggerChanger> f) {
  f("waitForTrigger", &TriggerChanger::waitForTrigger)("triggersToEnable", &TriggerChanger::triggersToEnable);
  f("triggersToDisable", &TriggerChanger::triggersToDisable)("resetOnTargetReset", &TriggerChanger::resetOnTargetReset);
}

// ---- SwitcherTrigger ----

void SwitcherTrigger::Start() {
  for (const Ref<BaseTrigger>& t : targets)
    if (BaseTrigger* trigger = t.get()) {
      trigger->onComplete.Add(this, &SwitcherTrigger::ChangeState);
      // Both events lead to the same toggle, so a target that completes and then resets brings
      // this trigger back to where it was. Two targets completing one after the other cancel out
      // in the same way.
      if (useTargetReset) trigger->onReset.Add(this, &SwitcherTrigger::ChangeState);
    }
}

void SwitcherTrigger::OnDestroy() {
  for (const Ref<BaseTrigger>& t : targets)
    if (BaseTrigger* trigger = t.get()) {
      trigger->onComplete.Remove(this, &SwitcherTrigger::ChangeState);
      if (useTargetReset) trigger->onReset.Remove(this, &SwitcherTrigger::ChangeState);
    }
}

void SwitcherTrigger::ChangeState() {
  if (Complete)
    Reset();
  else
    SetComplete();
}

void SwitcherTrigger::Describe(Fields<SwitcherTrigger> f) {
  BaseTrigger::Describe(f);
  f("targets", &SwitcherTrigger::targets)("useTargetReset", &SwitcherTrigger::useTargetReset);
}
