#pragma once
// Two dice mechanics.
//
// - DiceRolling: a die that spins about the view axis when `waitForTrigger` completes: at
//   `rotationSpeed` for `maxSpeedDuration` seconds, then slowing by `deceleration` until it
//   stops, when it shows a face drawn from the engine's Random (whatever angle it stopped at)
//   and completes. Each roll resets it first.
// - DiceRollingController: completes when every die has landed and their faces add up to
//   `desiredSum`. A wrong sum does nothing by itself; `resetTrigger` starts the count of landed
//   dice again. Without it every further landing checks the sum again.
// - DiceMirrorController: completes when the die is tapped after it has been dragged into the
//   mirror once, or when its reflection is tapped; a tap on the die before that counts an error
//   and play goes on.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class Image;
class RectTransform;
class Sprite;
class Tap;
class TapAndMoveReciver;

/// A die: spins, slows down and lands on a random face each time its trigger completes.
class DiceRolling : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  float maxSpeedDuration = 3;  // seconds at full speed
  float rotationSpeed = 10;    // degrees a second about the view axis
  float deceleration = 1;      // degrees a second, lost each second after full speed
  int startDice = 0;           // the face value before the first roll
  Ref<Image> diceImage;
  std::vector<std::shared_ptr<Sprite>> sprites;  // picture i shows value i + 1
  Ref<RectTransform> _rectTransform;
  int CurrentDice = 0;

  void OnTriggerActivate();
  Routine Rotate();
  /// Adds frame time x `speed` degrees to the angle about the view axis.
  void RotateUsingSpeed(float speed);

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<DiceRolling> f);

 private:
  void Land();
};

/// Completes when all dice have landed on faces that add up to `desiredSum`.
class DiceRollingController : public BaseTrigger {
 public:
  std::vector<Ref<DiceRolling>> dices;
  Ref<BaseTrigger> resetTrigger;
  int desiredSum = 0;
  int _numActivated = 0;  // landings since the last reset

  void OnReset();
  void OnDiceReady();
  bool CheckSum();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<DiceRollingController> f);
};

/// The mirror die: tap it once it has been in the mirror, or tap its reflection.
class DiceMirrorController : public BaseTrigger {
 public:
  Ref<TapAndMoveReciver> mirrorReciver;  // completes when the die is dragged into the mirror
  Ref<BaseLevel> baseLevel;              // receives the errors
  Ref<Tap> tap;                          // on the die
  Ref<Tap> mirrorTap;                    // on the reflection
  bool _wasInMirror = false;

  void SetMirror();
  void OnTap();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<DiceMirrorController> f);
};
