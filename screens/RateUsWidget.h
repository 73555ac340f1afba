#pragma once
// The rate-us dialog: one to five stars, a rate button and a close button. Opening it clears
// the profile's isShowRateDialog, the stars and the choice (the rate button waits for a star).
// Every answer is reported to analytics with the completed-level count; a rating sets
// isRateGame, which ends the offers, and five stars send the player to the store page one frame
// after the dialog closes (on the game's RoutineHost, unless the dialog is destroyed first).
// Closing reports rating 0.

#include <string>
#include <vector>

#include "engine/data/Fields.h"

class RateUsWidget : public Behaviour {
 public:
  std::vector<Ref<GameObject>> stars;  // the filled look of each star, in star order
  int currentRate = 4;                 // the chosen star's index; -1 for none once opened
  Ref<GameObject> buttonRate;          // carries the rate button

  void OnEnable() override;
  void OnStarClick(int starIndex);
  void OnRateUsClick();
  void OnExitClick();
  /// "market://details?id=" and the app's identifier, through the platform's URL opener.
  static void RedirectToStore();
  static std::string StoreAddress();

  static void Describe(Fields<RateUsWidget> f);

 private:
  static std::string ShowReason();
};

/// A star with two looks; nothing calls Init, the dialog switches the filled looks itself.
class Star : public Behaviour {
 public:
  Ref<GameObject> active;
  Ref<GameObject> deactive;

  void Init(bool isActive, float delay);  // delay is not used

  static void Describe(Fields<Star> f) { f("active", &Star::active)("deactive", &Star::deactive); }
};
