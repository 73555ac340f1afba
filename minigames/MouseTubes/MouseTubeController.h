#pragma once
// A mouse hides in one of several tubes (`Tap`s that complete on press and reset on release).
// Each press sends it to the lowest- or the highest-numbered tube not held, at even odds (the
// engine's Random), its present tube included when that is not held. Holding every tube at once
// catches it: the trigger completes and `finalMouse` shows in place of the tube mice.

#include <vector>

#include "game/BaseTrigger.h"

class Image;
class Tap;

class MouseTubeController : public BaseTrigger {
 public:
  std::vector<Ref<Image>> mouses;  // the mouse in each tube, same order as taps
  std::vector<Ref<Tap>> taps;      // the tubes
  Ref<Image> finalMouse;           // the caught mouse, hidden until the end
  std::vector<bool> tapped;        // which tubes are held
  int _currentIdx = 0;             // the tube the mouse is in

  void Start() override;

  void OnTap(int tapIdx);
  void OnRelease(int tapIdx);

  static void Describe(Fields<MouseTubeController> f);

 private:
  void ShowMouse(int idx, bool value);
};
