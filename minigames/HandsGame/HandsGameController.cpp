/*
 * Runs each round as one coroutine that a tap starts and that waits in turn for the fade, the
 * shake and, after a loss, a one-second pause. _gameStarted is the lock between the taps and that
 * coroutine, and _currentGameCount decides whether the round is lost. Reveal only shows the
 * outcome while Round acts on it, so both must read the counter before ResetRound raises it.
 */
#include "minigames/HandsGame/HandsGameController.h"

#include "engine/core/Time.h"
#include "game/BaseLevel.h"

namespace {
float TurnOf(const Image* image) { return image ? image->transform()->localEulerAngles().z : 0; }

void Turn(Image* image, float degrees) {
  if (!image) return;
  Vector3 euler = image->transform()->localEulerAngles();
  euler.z = degrees;
  image->transform()->SetLocalEulerAngles(euler);
}
}  // namespace

void HandsGameController::Start() {
  // A missing tap still gets a token, 0, so that _tapTokens[i] belongs to handTaps[i] when
  // OnDestroy unsubscribes.
  for (size_t i = 0; i < handTaps.size(); ++i)
    if (Tap* tap = handTaps[i].get())
      _tapTokens.push_back(tap->onComplete.Add(this, [this, i] { OnHandTap(static_cast<int>(i)); }));
    else
      _tapTokens.push_back(0);
}

void HandsGameController::OnDestroy() {
  for (size_t i = 0; i < handTaps.size() && i < _tapTokens.size(); ++i)
    if (Tap* tap = handTaps[i].get()) tap->onComplete.Remove(_tapTokens[i]);
}

void HandsGameController::OnHandTap(int choice) {
  if (_gameStarted || Complete) return;
  // Raised before the routine starts, so a second tap during the fade can't start another round.
  _gameStarted = true;
  StartRoutine(Round(choice));
}

Routine HandsGameController::Round(int choice) {
  co_await FadeChoices();
  ShowFist(playerImage.get(), TurnOf(playerImage.get()));
  ShowFist(enemyImage.get(), TurnOf(enemyImage.get()));
  SetShakeActive(true);
  Ref<AxelerometrShake> shake = axelerometrShake;
  // With no shake sensor the condition holds at once, so the round goes on instead of hanging.
  auto shaken = [shake] { return !shake.get() || shake->Complete; };
  co_await Until{shaken};
  const bool lost = _currentGameCount < gameCount;
  Reveal(choice);
  if (!lost) {
    SetComplete();
    co_return;
  }
  if (BaseLevel* level = GetBaseLevel()) {
    level->showErrorOnScreenCenter = true;
    level->OnError();
  }
  co_await Seconds{1};
  ResetRound();
}

Routine HandsGameController::FadeChoices() {
  for (float p = 1;;) {
    // At 0.02 s a frame, p falls by 0.08 and reaches -0.04 on the 13th step. Alpha is set before
    // the exit test, so the last value written is never above zero.
    p -= 4 * Time::deltaTime;
    SetChoicesAlpha(p);
    if (p <= 0) co_return;
    co_await NextFrame{};
  }
}

void HandsGameController::SetChoicesAlpha(float alpha) {
  for (const std::vector<Ref<Image>>* images : {&handImages, &backGroundImages})
    for (const Ref<Image>& ref : *images)
      if (Image* image = ref.get()) image->color.a = alpha;
}

void HandsGameController::ShowFist(Image* image, float turn) {
  if (!image) return;
  image->gameObject()->SetActive(true);
  image->sprite = spriteFist;
  image->SetNativeSize();
  Turn(image, turn);
}

void HandsGameController::Reveal(int choice) {
  // With three hands, choice 0 meets hand 2 in a lost round, (0 - 1 + 3) % 3, and hand 1 in the
  // won one; adding count keeps the dividend from going negative. choice is an index into
  // handTaps, so handImages needs an entry for every tap.
  const int count = static_cast<int>(handImages.size());
  if (count == 0) return;
  // The opponent takes the hand that beats the player's while it must win, then the one it beats.
  const int enemy = (_currentGameCount < gameCount ? choice - 1 + count : choice + 1) % count;
  const Image* mine = handImages[static_cast<size_t>(choice)].get();
  const Image* theirs = handImages[static_cast<size_t>(enemy)].get();
  if (Image* player = playerImage.get(); player && mine) {
    player->sprite = mine->sprite;
    Turn(player, TurnOf(mine));
  }
  if (Image* opponent = enemyImage.get(); opponent && theirs) {
    opponent->sprite = theirs->sprite;
    Turn(opponent, TurnOf(theirs) + 180);
  }
}

void HandsGameController::ResetRound() {
  if (Image* player = playerImage.get()) {
    player->gameObject()->SetActive(false);
    // The next round's ShowFist reads this turn back through TurnOf, so the player's fist appears
    // at this angle.
    Turn(player, -90);
  }
  ShowFist(enemyImage.get(), 90);
  SetChoicesAlpha(1);
  // Without the reset, Complete would still be set from this round and the next wait would end at
  // once.
  if (AxelerometrShake* shake = axelerometrShake.get()) shake->Reset();
  SetShakeActive(false);
  _gameStarted = false;
  ++_currentGameCount;
}

void HandsGameController::SetShakeActive(bool active) {
  if (AxelerometrShake* shake = axelerometrShake.get()) shake->gameObject()->SetActive(active);
}

void HandsGameController::Describe(Fields<HandsGameController> f) {
  BaseTrigger::Describe(f);
  f("spriteFist", &HandsGameController::spriteFist);
  f("spritePaper", &HandsGameController::spritePaper);
  f("spriteScissors", &HandsGameController::spriteScissors);
  f("playerImage", &HandsGameController::playerImage);
  f("enemyImage", &HandsGameController::enemyImage);
  f("handImages", &HandsGameController::handImages);
  f("backGroundImages", &HandsGameController::backGroundImages);
  f("handTaps", &HandsGameController::handTaps);
  f("axelerometrShake", &HandsGameController::axelerometrShake);
  f("gameCount", &HandsGameController::gameCount);
  f("_gameStarted", &HandsGameController::_gameStarted);
  f("_currentGameCount", &HandsGameController::_currentGameCount);
}
