#pragma once
// Rock-paper-scissors played by shaking the phone. A tap on one of the three `handTaps` starts a
// round with that choice (taps during a round do nothing): the choices fade out over a quarter
// of a second, both players show `spriteFist`, and the round waits for `axelerometrShake`
// (inactive outside a round, so shaking before a choice does nothing). Then both hands are
// shown. The opponent's hand depends only on the choice and the round: for the first
// `gameCount` rounds it is the choice before the player's in `handImages` (which beats it), the
// round is a mistake shown in the screen's centre and a second later the round is set back;
// after that it is the choice after (which it beats), and the trigger completes.

#include <memory>
#include <vector>

#include "components/input/Tap.h"
#include "components/sensors/SensorTriggers.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/BaseTrigger.h"

class HandsGameController : public BaseTrigger {
 public:
  std::shared_ptr<Sprite> spriteFist;
  std::shared_ptr<Sprite> spritePaper;     // not read
  std::shared_ptr<Sprite> spriteScissors;  // not read
  Ref<Image> playerImage;
  Ref<Image> enemyImage;
  std::vector<Ref<Image>> handImages;  // each beaten by the one before it, cyclically
  std::vector<Ref<Image>> backGroundImages;  // by the same index
  std::vector<Ref<Tap>> handTaps;
  Ref<AxelerometrShake> axelerometrShake;
  int gameCount = 4;  // rounds the opponent wins first
  bool _gameStarted = false;
  int _currentGameCount = 0;  // rounds lost so far

  void Start() override;
  void OnDestroy() override;
  void OnHandTap(int choice);

  static void Describe(Fields<HandsGameController> f);

 private:
  Routine Round(int choice);
  Routine FadeChoices();
  void SetChoicesAlpha(float alpha);
  void ShowFist(Image* image, float turn);
  void Reveal(int choice);
  void ResetRound();
  void SetShakeActive(bool active);

  std::vector<Event<>::Token> _tapTokens;
};
