#pragma once
// A card in a sleeve (a pocket, an envelope): while in it, its drag only pulls it straight up,
// at most one card height; let go past `cardOpenThreshold` of that height, it is free for good:
// it straightens up with a short eased turn, its pictures move 10 orders forward, it drags
// anywhere and its tap and show/hide switch start to work. Let go lower, it stays in the sleeve
// (and glides back into it when its drag returns to start).
//
// It installs itself as the drag's bounds and release hooks when enabled, in place of any other
// handler; disabling it clears the bounds hook only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class Changer;
class SpriteRenderer;
class Tap;
class TapAndMove;

class CardController : public Behaviour {
 public:
  std::vector<Ref<SpriteRenderer>> sprites;
  Ref<TapAndMove> tapAndMoveComponent;
  Ref<Tap> tapComponent;          // disabled until the card is free
  Ref<Changer> changerComponent;  // disabled until the card is free
  float cardSize = 4;             // card height, local units
  float cardOpenThreshold = 0.8f;  // fraction of the height that frees the card
  float cardRotationDuration = 0.33f;  // seconds
  float startYPos = 0;            // local y in the sleeve
  bool isOpened = false;

  /// The drag's bounds hook: keeps the card between its start and one card height above.
  void OnUpdateBoundsHandler();
  /// The drag's release hook: frees the card when pulled out far enough.
  void OnStopTrackingHandler();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<CardController> f);
};
