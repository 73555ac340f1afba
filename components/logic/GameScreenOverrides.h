#pragma once
// Levels that take over a part of the game screen's top panel with an object of their own,
// while enabled; the screen is restored when they are disabled (or the level goes).
//
// - CustomHint: the level's object stands in for the hint button; a click on it opens the hint
//   flow, unless the object was moved during the press.
// - CustomLevelCount: the level's object stands in for the level-number text.

#include "engine/core/Event.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class Button;
class GameWindow;
class Tap;

class CustomHint : public Behaviour {
 public:
  Ref<GameObject> customHint;  // carries a Tap and a Button
  Ref<Tap> _hintTap;
  Ref<Button> _hintButton;
  Ref<GameWindow> _gameWindow;

  void OnHintClick();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  static void Describe(Fields<CustomHint> f);

 private:
  Event<>::Token _clickToken{};
  bool _listening = false;
};

class CustomLevelCount : public Behaviour {
 public:
  Ref<GameObject> customLevelCount;
  Ref<GameWindow> _gameWindow;

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<CustomLevelCount> f);
};
