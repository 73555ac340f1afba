#pragma once
// Brings the game up: the loader scene is loaded first whatever the run starts with; its
// component sets the frame rate and the audio buffer, survives every later scene load, opens the
// profile, waits for it, replaces the return reminders with twelve fresh ones, switches the music
// from the profile and loads the game scene. At the end of the run it closes the profile. A
// profile that cannot be loaded keeps the game in the loader, with a message saying so.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/TextLabel.h"

class GameLoader : public Behaviour {
 public:
  static inline Ref<GameLoader> instance;  // set at the start of the start routine
  Ref<AudioSource> music;
  /// Shown, with `profileErrorText` telling where the file is, when the profile cannot be read
  /// or written; the game then stays in the loader with the file untouched.
  Ref<GameObject> profileError;
  Ref<TextLabel> profileErrorText;

  /// Before the first scene of the run: the loader scene.
  static void OnBeforeSceneLoadRuntimeMethod();
  /// Reminder 3's delay in hours for a local hour h (0..23): the next 20 o'clock hour, 23 at 20.
  static int ReturnReminderHours(int hour);

  void Start() override;
  void OnDestroy() override;

  static void Describe(Fields<GameLoader> f) {
    f("music", &GameLoader::music);
    f("profileError", &GameLoader::profileError);
    f("profileErrorText", &GameLoader::profileErrorText);
  }

 private:
  Routine StartUp();
  void ShowProfileError();
  /// Cancels every reminder and schedules the twelve return reminders.
  void ScheduleReturnReminders();
};
