/*
 * Plays the trick as a chain of routines and then watches the backs from Update. SetUp narrows the
 * front cards to nothing, lays the backs in their places, widens them and starts the first
 * exchange; each exchange starts the next, and the last one makes the backs tappable. _backCards
 * is shared by both halves: the routines fill and move it, while Update takes out each back whose
 * MoveObject has completed and finishes the trigger when the list runs empty.
 */
#include "minigames/CardGame/CardGameController.h"

#include <algorithm>

#include "components/motion/TriggerMotion.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "foundation/MathExt.h"
#include "foundation/URandom.h"
#include "screens/GameWindow.h"

namespace {
// The clamp makes progress land exactly on 0 or 1, the values that end the close, open and
// exchange loops.
float Step01(float progress, float change) { return std::clamp(progress + change, 0.0f, 1.0f); }
}  // namespace

void CardGameController::Start() { StartRoutine(SetUp()); }

Routine CardGameController::SetUp() {
  co_await Seconds{delay};
  // Each phase takes its first step in the frame the one before ends.
  float progress = 1;
  while (CloseStep(progress)) co_await NextFrame{};
  // Progress is exactly 0 here, so the backs start at zero width just as the fronts vanish, and
  // the same variable then grows back to 1.
  LayBackCards();
  while (OpenStep(progress)) co_await NextFrame{};
  StartExchange(2);
}

bool CardGameController::CloseStep(float& progress) {
  progress = Step01(progress, -Time::deltaTime * closeCardSpeed);
  for (const Ref<Transform>& card : frontCards)
    if (Transform* t = card.get()) t->SetLocalScale({progress, 1, 1});
  return progress > 0;
}

void CardGameController::LayBackCards() {
  GameObject* prefab = backCardPrefab.get();
  for (const Ref<Transform>& ref : frontCards) {
    Transform* front = ref.get();
    if (!front) continue;
    front->gameObject()->SetActive(false);
    if (!prefab) continue;
    GameObject* back = Instantiate(prefab, transform());
    back->transform()->SetPosition(front->position());
    back->transform()->SetRotation(Quaternion::identity());
    back->SetActive(true);
    back->transform()->SetLocalScale({0, 1, 1});
    // Keeps a back from being tapped away while it is still turning or being exchanged;
    // SetBacksTappable lifts this after the last exchange.
    if (Image* image = back->GetComponent<Image>()) image->raycastTarget = false;
    _backCards.push_back(back);
  }
}

bool CardGameController::OpenStep(float& progress) {
  progress = Step01(progress, Time::deltaTime * closeCardSpeed);
  for (const Ref<GameObject>& card : _backCards)
    if (GameObject* o = card.get()) o->transform()->SetLocalScale({progress, 1, 1});
  return progress < 1;
}

void CardGameController::StartExchange(int deep) {
  // Drawing from separate halves keeps a back from being exchanged with itself: with six backs,
  // index1 is 0 to 2 and index2 is 3 to 5.
  const int half = static_cast<int>(_backCards.size()) / 2;
  const int index1 = URandom::gameplay().Range(0, half);
  const int j = URandom::gameplay().Range(0, half);
  StartRoutine(SwitchTwoCards(index1, half + j, deep));
}

Routine CardGameController::SwitchTwoCards(int index1, int index2, int deep) {
  const int count = static_cast<int>(_backCards.size());
  GameObject* first = index1 >= 0 && index1 < count ? _backCards[index1].get() : nullptr;
  GameObject* second = index2 >= 0 && index2 < count ? _backCards[index2].get() : nullptr;
  // If either back is missing, only the movement is skipped; the chain below still goes on, so the
  // remaining backs become tappable in the end.
  if (first && second) {
    co_await RoutineGuard{first, second};
    // Both places are read once, before anything moves. With a at x 0 and b at x 4, p = 0.25 puts
    // the first back at 1 and the second at 3.
    const Vector3 a = first->transform()->localPosition();
    const Vector3 b = second->transform()->localPosition();
    float p = 0;
    for (;;) {
      p = Step01(p, 2 * Time::deltaTime);
      first->transform()->SetLocalPosition(a + (b - a) * p);
      second->transform()->SetLocalPosition(a + (b - a) * (1 - p));
      if (p >= 1) break;
      co_await NextFrame{};
    }
  }
  co_await NextFrame{};
  // Started with 2, deep runs 2, 1, 0, which gives three exchanges.
  if (deep > 0)
    StartExchange(deep - 1);
  else
    SetBacksTappable(true);
}

void CardGameController::SetBacksTappable(bool tappable) {
  for (const Ref<GameObject>& card : _backCards)
    if (GameObject* o = card.get())
      if (Image* image = o->GetComponent<Image>()) image->raycastTarget = tappable;
}

void CardGameController::Update() {
  // The list is empty until LayBackCards runs, and again once the last back has gone. Without this
  // return the trigger would complete during the opening delay.
  if (_backCards.empty()) return;
  for (size_t i = 0; i < _backCards.size();) {
    GameObject* card = _backCards[i].get();
    const MoveObject* move = card ? card->GetComponent<MoveObject>() : nullptr;
    if (!move || !move->Complete) {
      ++i;
      continue;
    }
    SendAway(card);
    // The next back slides into slot i, so i is not advanced here.
    _backCards.erase(_backCards.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (_backCards.empty()) SetComplete();
}

// Turned so that its up axis points away from the finger: the MoveObject carries it that way.
void CardGameController::SendAway(GameObject* card) {
  const Camera* camera = Camera::main();
  const Vector3 touch = camera ? camera->ScreenToWorldPoint(GameWindow::lastTouchPosition) : Vector3{};
  const float bearing = MathExt::CalculateHorizontalAngle(card->transform()->position(), touch);
  Vector3 angles = card->transform()->localEulerAngles();
  angles.z = 180 - bearing;
  card->transform()->SetLocalEulerAngles(angles);
}

void CardGameController::Describe(Fields<CardGameController> f) {
  BaseTrigger::Describe(f);
  f("delay", &CardGameController::delay);
  f("closeCardSpeed", &CardGameController::closeCardSpeed);
  f("frontCards", &CardGameController::frontCards);
  f("backCardPrefab", &CardGameController::backCardPrefab);
  f("_backCards", &CardGameController::_backCards);
}
