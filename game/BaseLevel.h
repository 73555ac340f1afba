#pragma once
// The root component of every level template. At start it moves the level's title into the game
// screen and localises it, and wires the final trigger (wins the level), the error triggers (each
// completion is one error) and the restart triggers (each fails the level and reloads it after a
// second). `complete` and `restarting` freeze every trigger of the level once set.

#include <vector>

#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"

class BaseTrigger;

class BaseLevel : public Behaviour {
 public:
  Ref<BaseTrigger> finalTrigger;
  std::vector<Ref<BaseTrigger>> errorTriggers;
  std::vector<Ref<BaseTrigger>> restartTriggers;
  bool complete = false;
  bool restarting = false;
  std::shared_ptr<Sprite> hintSprite;        // the picture hint
  std::shared_ptr<Sprite> secondHintSprite;  // the second hint's picture
  std::vector<Ref<TextLabel>> texts;         // given the game's font style
  bool keepFontSize = false;
  bool outlinefont = false;
  bool showErrorOnScreenCenter = false;

  void Start() override;
  void OnApplicationQuit() override;

  /// Moves the level's title into the game screen's `levelContainer`: onto the level's
  /// "TextPosition" marker when it has one, else stretched along the top edge at the settings'
  /// height and margins. The title keeps its height.
  void MoveTitle(RectTransform* title, Transform* levelContainer);

  void OnComplete();
  void OnError();
  void OnRestart();
  /// Adds OnError to every error trigger's onComplete once more (for bindings).
  void UpdateOnErrorTriggers();

  static void Describe(Fields<BaseLevel> f);
};
