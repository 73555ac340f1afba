/*
 * Watches a zone, a text and the device volume, and reports each through a trigger. The error zone
 * scans its targets per frame and hands a hit to a routine of its own; the flags in completes are
 * shared by the two, set by the scan and cleared by the routine. The text search runs once from a
 * delayed routine, while the volume watcher polls and compares with its last reading.
 */
#include "components/logic/ConditionTriggers.h"

#include <algorithm>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/MyAudioBridge.h"
#include "game/GameController.h"
#include "screens/GameWindow.h"

// ---- ErrorReciverOr ----

void ErrorReciverOr::Start() { completes.assign(targets.size(), false); }

void ErrorReciverOr::Update() {
  if (targets.empty() || Complete) return;
  // The target list may have grown since Start; new entries begin without a running cycle.
  completes.resize(targets.size(), false);
  const Vector3 zone = transform()->position();
  for (size_t i = 0; i < targets.size(); ++i) {
    // With the flag set at index 1, target 0 is still checked but target 2 waits until that cycle
    // ends.
    if (completes[i]) return;  // the scan stops at the first target whose cycle runs
    GameObject* target = targets[i].get();
    // Squared lengths are compared, depth included. With radius 10, an offset of 6 and 8 gives
    // 100, which still counts as inside.
    if (!target || (target->transform()->position() - zone).sqrMagnitude() > radius * radius) continue;
    if (TapAndMove* drag = target->GetComponent<TapAndMove>()) {
      // A drag that is not yet let go also ends the scan for this frame, so the targets after it
      // wait.
      if (needDeactiveTargetForComplete && (drag->isTracking || drag->freeFrame > 1)) return;
      drag->SetEnabled(false);
    }
    // Keeps the following frames from starting a second cycle for the same target.
    completes[i] = true;
    StartRoutine(ErrorCycle(target));
  }
}

Routine ErrorReciverOr::ErrorCycle(Ref<GameObject> target) {
  co_await RoutineGuard{this, target};
  // Must be written before Error(), which shows its mark at this position.
  if (const Camera* camera = Camera::main()) GameWindow::lastTouchPosition = camera->WorldToScreenPoint(transform()->position());
  if (GameController* controller = GameController::instance.get()) controller->Error();
  GameObject* t = target.get();
  TapAndMove* drag = t->GetComponent<TapAndMove>();
  if (!drag) co_return;  // stays flagged
  Vector3 last = t->transform()->position();
  drag->SetEnabled(true);
  co_await NextFrame{};
  Ref<Tap> tap = t->GetComponent<Tap>();
  for (;;) {
    const Vector3 now = t->transform()->position();
    const bool pressed = tap && tap->Pressed();
    // The target is still when two successive frames give the same position and its Tap is not
    // pressed, so holding it motionless keeps the wait going. Without a Tap, position alone
    // decides.
    if (now == last && !pressed) break;
    last = now;
    co_await NextFrame{};
  }
  Debug::Log("Wait for error " + t->name);
  co_await Seconds{waitForError};
  // The index is looked up again because the list may have changed during the waits. A target that
  // is no longer listed clears no flag, but the reset still goes out.
  const auto first = std::find_if(targets.begin(), targets.end(), [&](const Ref<GameObject>& o) { return o.get() == t; });
  if (first != targets.end() && first - targets.begin() < static_cast<long>(completes.size()))
    completes[first - targets.begin()] = false;
  Reset();
}

void ErrorReciverOr::Describe(Fields<ErrorReciverOr> f) {
  BaseTrigger::Describe(f);
  f("radius", &ErrorReciverOr::radius);
  f("targets", &ErrorReciverOr::targets);
  f("needDeactiveTargetForComplete", &ErrorReciverOr::needDeactiveTargetForComplete);
  f("completes", &ErrorReciverOr::completes);
  f("waitForError", &ErrorReciverOr::waitForError);
}

// ---- FindText ----

namespace {
/// The box over the characters laid out from the bytes [begin, end) of the label's text, in the
/// label's space; false when none of them is laid out. Characters are matched by where they
/// start in the text, so this holds for any code point and for text with rich-text tags.
bool TextBox(TextLabel& label, size_t begin, size_t end, Vector2& min, Vector2& max) {
  bool any = false;
  for (const CharacterInfo& c : label.textInfo().characterInfo) {
    // The range is half open: a word of 3 bytes found at 4 takes the indices 4 to 6.
    if (c.index < static_cast<int>(begin) || c.index >= static_cast<int>(end)) continue;
    // The first match seeds the box; growing it from zero would stretch it to the label's origin.
    min = any ? Vector2{std::min(min.x, c.bottomLeft.x), std::min(min.y, c.bottomLeft.y)} : c.bottomLeft;
    max = any ? Vector2{std::max(max.x, c.topRight.x), std::max(max.y, c.topRight.y)} : c.topRight;
    any = true;
  }
  return any;
}
}  // namespace

void FindText::Start() { StartRoutine(ActivateNextFrame()); }

Routine FindText::ActivateNextFrame() {
  co_await NextFrame{};
  OnActivate();
}

void FindText::OnActivate() {
  TextLabel* highlight = textToFind.get();
  TextLabel* searched = searchedText.get();
  // An empty word is ruled out here because find would report it at position 0.
  if (Complete || !highlight || !searched || highlight->text.empty()) return;
  const size_t at = searched->text.find(highlight->text);  // exact, ordinal
  if (at == std::string::npos) return;
  Vector2 min, max;
  if (!TextBox(*searched, at, at + highlight->text.size(), min, max)) return;

  highlight->gameObject()->SetActive(true);
  const Vector2 centre = (min + max) * 0.5f;
  // A box from (10, 0) to (60, 20) puts the highlight at (35, 10) and makes it 60 by 24, a fifth
  // larger than the word.
  highlight->transform()->SetLocalPosition({centre.x, centre.y, 0});
  if (auto* rect = dynamic_cast<RectTransform*>(highlight->transform())) {
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, (max.x - min.x) * 1.2f);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, (max.y - min.y) * 1.2f);
  }
  SetComplete();
}

void FindText::Describe(Fields<FindText> f) {
  BaseTrigger::Describe(f);
  f("textToFind", &FindText::textToFind);
  f("searchedText", &FindText::searchedText);
}

// ---- ScaleOnAudio ----

void ScaleOnAudio::Start() {
  MyAudioBridge::InitVolume();
  _lastVolume = MyAudioBridge::GetAudioVolume();
}

void ScaleOnAudio::Update() {
  const float v = MyAudioBridge::GetAudioVolume();
  MyAudioBridge::ReturnOriginalVolume();  // so that each press is one step
  if (v > _lastVolume)
    startValue = Mathf::Clamp01(startValue + speed);
  else if (v < _lastVolume)
    startValue = Mathf::Clamp01(startValue - speed);
  // Read again after the restore. If 0.5 rose to 0.6 and 0.6 were kept, the next frame would see
  // 0.5 as a press down and undo the step.
  _lastVolume = MyAudioBridge::GetAudioVolume();

  // Distance counts on both sides: with target 0.5, the values 0.25 and 0.75 both give 0.75.
  // Completion needs the value to land on the target; from 0 to 1 in steps of 0.25 that takes four
  // presses.
  progress = 1 - Mathf::Abs(targetValue - startValue);
  transform()->SetLocalScale(startScale + (endScale - startScale) * Mathf::Clamp01(progress));
  if (progress >= 1)
    SetComplete();
  else if (Complete)
    Reset();
}

void ScaleOnAudio::Describe(Fields<ScaleOnAudio> f) {
  BaseTrigger::Describe(f);
  f("startScale", &ScaleOnAudio::startScale);
  f("endScale", &ScaleOnAudio::endScale);
  f("speed", &ScaleOnAudio::speed);
  f("startValue", &ScaleOnAudio::startValue);
  f("targetValue", &ScaleOnAudio::targetValue);
  f("_lastVolume", &ScaleOnAudio::_lastVolume);
}
