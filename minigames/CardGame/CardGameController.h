#pragma once
// The card trick: a row of face-up cards is shown for `delay` seconds, turns face down, and the
// backs are exchanged three times in pairs drawn from the gameplay stream. Then each back the
// player fires (its own MoveObject's target, typically a tap on it) is turned away from the last
// touch and flies off along its up axis; the trigger completes when no back is left on the table.
// There is no way to lose.
//
// The backs are copies of `backCardPrefab`, made as children of the controller's object; the
// template carries an Image (pointer hits are switched off until the last exchange ends) and a
// MoveObject.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

/// The card trick: show, turn, shuffle three times, then every back tapped flies away.
class CardGameController : public BaseTrigger {
 public:
  float delay = 3;           // seconds the face-up cards are shown
  float closeCardSpeed = 2;  // half-turns a second: one takes 1 / closeCardSpeed seconds
  std::vector<Ref<Transform>> frontCards;  // in table order, at least two
  Ref<GameObject> backCardPrefab;
  std::vector<Ref<GameObject>> _backCards;  // the backs still on the table, in front-card order

  void Start() override;
  /// Sends away the backs whose MoveObject has completed; completes once the last is gone.
  void Update() override;
  /// Exchanges the places of backs `index1` and `index2` in half a second, then starts the next
  /// exchange while `deep` is above 0, or makes the backs tappable after the last.
  Routine SwitchTwoCards(int index1, int index2, int deep);

  static void Describe(Fields<CardGameController> f);

 private:
  Routine SetUp();
  /// One frame of the front cards shrinking from `progress`; true while some width is left.
  bool CloseStep(float& progress);
  void LayBackCards();
  /// One frame of the backs growing from `progress`; true until they are full width.
  bool OpenStep(float& progress);
  /// A first index in the first half of the backs and a second in the second half.
  void StartExchange(int deep);
  void SetBacksTappable(bool tappable);
  void SendAway(GameObject* card);
};
