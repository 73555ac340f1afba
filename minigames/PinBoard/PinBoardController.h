#pragma once
// The pin board: a cork board that dragged objects are pinned to. Each object is a drag and each
// pin a MultyReciverOr that may take any of several objects; pin i is paired with object i. The
// controller switches pin i on only while object i lies on the board rectangle, freezes object i
// once pin i has completed, and, as soon as a pin starts pulling an object in, takes that object
// off every other pin's list, so that each object ends on one pin only. It never completes or
// fails by itself: the level's own triggers (the pins, usually) decide the level.

#include <vector>

#include "game/BaseTrigger.h"

class MultyReciverOr;
class TapAndMove;

/// The cork board: pins switched by where their objects lie, one pin per object.
class PinBoardController : public BaseTrigger {
 public:
  std::vector<Ref<TapAndMove>> objects;
  std::vector<Ref<MultyReciverOr>> pinRecivers;  // at least as many as objects
  float boardWidth = 0;   // world units, centred on the controller
  float boardHeight = 0;
  std::vector<Ref<Transform>> _objectTransforms;
  Ref<Transform> _transform;

  /// Caches the transforms and adds the handlers to every pin (never removed).
  void Start() override;
  /// Pin i is enabled exactly while object i lies on the board.
  void Update() override;
  /// Strictly inside the board rectangle, by world position.
  bool CheckTransformOnBoard(const Transform& t) const;
  /// Object idx stays where it is from now on (no glide back, no drag), and pin idx is switched off.
  void OnReciverComplete(int idx);
  /// Takes `target` off the list of every pin but `reciver`, keeping the order.
  void OnReciverStartMagneting(GameObject* target, MultyReciverOr* reciver);

  static void Describe(Fields<PinBoardController> f);
};
