#pragma once
// Brings the game up: the loader scene is loaded first whatever the run starts with; its
// component sets the frame rate and the audio buffer, survives every later scene load, opens the
// profile, waits for it, replaces the return reminders with twelve fresh ones, switches the music
// from the profile and loads the game scene. At the end of the run it closes the profile.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class GameLoader : public Behaviour {
 public:
  static inline Ref<GameLoader> instance;  // set at the start of the start routine
  Ref<AudioSource> music;

  /// Before the first scene of the run: the loader scene.
  static void OnBeforeSceneLoadRuntimeMethod();
  /// Reminder 3's delay in hours for a local hour h (0..23): the next 20 o'clock hour, 23 at 20.
  static int ReturnReminderHours(int hour);

  void Start() override;
  void OnDestroy() override;

  static void Describe(Fields<GameLoader> f) { f("music", &GameLoader::music); }

 private:
  Routine StartUp();
};
