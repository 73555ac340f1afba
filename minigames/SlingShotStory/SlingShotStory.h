#pragma once
// A small story told with a slingshot aimed at a window. The player drags an item (a stone, a
// heart, a farewell item) into the pouch; after a short delay it flies to the window and may
// bounce off. The first stone breaks the window and a girl comes to it; a heart then sends her
// away and brings a man; any item then completes the story. A wrong item at the wrong moment
// restarts the level.
//
// - SlingShotReciver: the pouch. Its receivers each watch one item; an item caught is taken out
//   of the player's hands and launched `startDelay` seconds later.
// - SlingShootable: an item in flight, from where it was launched to `firstTransform`, then on
//   to `ricochetTransform` when it has one; it reports its hit once and ends hidden.
// - StateSlingShotController: the story, judging each hit by its state and the item's kind.
//
// The delays run on the component that starts them and end with it.

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class Reciver;

/// An item of the slingshot story: flies to the window when launched, reports the hit, may bounce.
class SlingShootable : public Behaviour {
 public:
  enum class Type { Bye = 0, Stone = 1, Heart = 2 };
  friend constexpr auto EnumNames(Type) {
    return std::array{std::pair{Type::Bye, "Bye"}, std::pair{Type::Stone, "Stone"}, std::pair{Type::Heart, "Heart"}};
  }

  Ref<Transform> firstTransform;     // the window: where the flight goes
  Ref<Transform> ricochetTransform;  // where it bounces to after the hit; empty for no bounce
  float speed = 0;                   // flight progress a second: 1 / the flight's seconds
  Type type = Type::Bye;

  bool _isWallHit = false;
  bool _moving = false;
  float _iterator = 0;  // 0..1 along the current flight
  Vector3 _startPosition;  // world
  Vector3 _endPosition;    // world

  Event<Type> onWallHit;  // once per item, when it reaches the window

  /// Starts the flight from where the item is now.
  void Launch();
  /// The end of a flight: reports the hit, then bounces on or hides the item.
  void OnShootEnd();

  void Start() override;
  void Update() override;
  static void Describe(Fields<SlingShootable> f);

 private:
  void Stop();
};

/// The slingshot's pouch: launches each item its receivers catch, after a short delay.
class SlingShotReciver : public Behaviour {
 public:
  int newLayer = 0;                       // sorting order of a caught item's sprite renderer
  std::vector<Ref<Reciver>> recivers;     // each one's target is an item
  float startDelay = 0;                   // seconds between the catch and the launch
  std::vector<Ref<GameObject>> idleObjects;       // shown while the pouch is empty
  std::vector<Ref<GameObject>> launchingObjects;  // shown while an item waits to fly

  void OnRecive(Reciver* reciver);
  /// Shows the launching objects and hides the idle ones, or the other way round.
  void SetLaunchingObjects(bool value);
  Routine DelayedLaunch(GameObject* item);

  void Start() override;
  static void Describe(Fields<SlingShotReciver> f);
};

/// The slingshot story: a stone breaks the window, a heart swaps the girl for a man, then any
/// item wins; a wrong item restarts the level.
class StateSlingShotController : public BaseTrigger {
 public:
  enum class State { Start = 0, Girl = 1, Husbando = 2 };
  friend constexpr auto EnumNames(State) {
    return std::array{std::pair{State::Start, "Start"}, std::pair{State::Girl, "Girl"},
                      std::pair{State::Husbando, "Husbando"}};
  }

  Ref<BaseLevel> baseLevel;  // restarted on a wrong item; the trigger's own level when unset
  std::vector<Ref<SlingShootable>> shootables;
  Ref<GameObject> brokenWindow;
  Ref<GameObject> girl;
  Ref<GameObject> cryingGirl;
  Ref<GameObject> husbando;

  State _state = State::Start;

  void OnWallHit(SlingShootable::Type type);
  Routine DelayedSetActive(GameObject* object, float delay, bool value);

  void Start() override;
  static void Describe(Fields<StateSlingShotController> f);

 private:
  void Restart();
  static void SetActive(const Ref<GameObject>& object, bool value);
};
