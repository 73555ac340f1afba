#pragma once
// A timing game: the paparazzo hides for paparazziHiddenDuration seconds, then shows himself for
// paparazziActiveDuration seconds, and so on. The victim turns toward him while a finger holds
// the controller's area (or at each OnVictimSwitch from a button). Turning while he shows
// completes the trigger; turning while he hides stops his clock, and turning back starts a full
// hidden phase again. One finger at a time: a second is ignored while the first holds.

#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class PaparazziController : public BaseTrigger,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerExitHandler {
 public:
  Ref<GameObject> paparazziHidden;
  Ref<GameObject> paparazziActive;
  Ref<GameObject> victimNormal;
  Ref<GameObject> victimActive;
  float paparazziActiveDuration = 0;  // seconds
  float paparazziHiddenDuration = 0;  // seconds
  float _hiddenActivationTime;        // play time when the current hidden phase began
  float _activeActivationTime = 0;    // play time when the current showing phase began
  bool _isPaparazziActive = false;
  bool _isVictimActive = false;
  bool _active = true;  // the paparazzo's clock runs

  PaparazziController();

  /// One step of the paparazzo's clock: he shows himself after a full hidden phase, and hides
  /// after a full showing phase.
  void HandlePaparazzi();
  void OnVictimTurn();
  void OnVictimTurnBack();
  void OnVictimSwitch();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Start() override;
  void Update() override;
  static void Describe(Fields<PaparazziController> f);

 private:
  void ShowPaparazzi(bool active);
  void ShowVictim(bool turned);
};
