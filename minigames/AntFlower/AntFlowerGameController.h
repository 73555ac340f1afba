#pragma once
// An ant on a straight path from where it starts to a flower: it climbs while the crawl tap is
// held and slides back while it is not, ever slower up to half way. Past half way it climbs only
// while the gyroscope trigger is complete. It wins nothing itself: the level's triggers (a
// receiver at the flower) notice the ant arriving. The flower is read every frame, so a moving
// flower carries the path with it and the ant keeps its fraction of the way.

#include "engine/render/Image.h"
#include "game/BaseTrigger.h"

class Tap;

class AntFlowerGameController : public BaseTrigger {
 public:
  Ref<BaseTrigger> gyroTrigger;  // while complete, the ant may climb past half way
  Ref<Image> ant;
  Ref<Tap> crawlButton;            // complete while held (give it useUnTap)
  Ref<Transform> flowerTransform;  // the end of the path
  float antMaxSpeed = 1;           // path fractions a second at the start
  float speedDamping = 0.2f;       // share of antMaxSpeed reached at half way and kept beyond
  bool _gyroActive = false;
  bool _buttonPressed = false;
  Vector3 _startPoint;      // the ant's world position at start
  float _iterator = 0;      // 0..1, the ant's place on the path
  float _currentSpeed = 0;  // path fractions a second

  void CalculateSpeed();
  void MoveUp();
  void MoveDown();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<AntFlowerGameController> f);

 private:
  void OnGyroComplete() { _gyroActive = true; }
  void OnGyroReset() { _gyroActive = false; }
  void OnButtonComplete() { _buttonPressed = true; }
  void OnButtonReset() { _buttonPressed = false; }
};
