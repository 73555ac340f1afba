#pragma once
// Level triggers wired to things outside the level.
//
// - PlaySound: each completion of `target` plays the level's sound from its start. With
//   disableMusic the game's background music is off from the level's start until this
//   component goes with the level; then the music follows the profile's setting again. It never
//   completes or resets for its own sake.
// - WatchAd: each completion of `target` asks the advert manager for a rewarded video of the
//   placement `adSource`; it grants nothing and completes nothing by itself.

#include <string>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class AudioSource;

class PlaySound : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  Ref<AudioSource> audioSource;
  bool disableMusic = true;

  void OnComplete();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<PlaySound> f);

 private:
  Routine StartUp();
};

class WatchAd : public Behaviour {
 public:
  Ref<BaseTrigger> target;
  std::string adSource;  // the advert placement

  void OnComplete();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<WatchAd> f);
};
