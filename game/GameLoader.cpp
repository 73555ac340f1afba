/*
 * Runs the start-up sequence as one routine that waits, frame by frame, for the profile to open.
 * What depends on the profile, such as the music switch and the game scene, comes after that wait.
 * If loading fails the routine ends there with a message, and the reminders set by an earlier run
 * stay as they are. The object is kept across scene loads because its destruction shuts the
 * profile down.
 */
#include "game/GameLoader.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "foundation/DateTime.h"
#include "foundation/Format.h"
#include "foundation/GameSettings.h"
#include "foundation/LocalNotificationService.h"
#include "foundation/LocaleService.h"
#include "storage/DBManager.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
struct Reminder {
  int id;
  const char* title;
  const char* message;
};
}  // namespace

void GameLoader::OnBeforeSceneLoadRuntimeMethod() { SceneManager::LoadScene(0); }

int GameLoader::ReturnReminderHours(int hour) {
  // At 9 the delay is 11 hours, to 20 o'clock the same day; at 22 it is 44 - 22 = 22 hours, to 20
  // o'clock the next day.
  if (hour < 20) return 20 - hour;
  if (hour == 20) return 23;
  return 44 - hour;
}

void GameLoader::ScheduleReturnReminders() {
  LocalNotificationService::CancelAllLocalNotification();
  const int hour = DateTime::Now().Hour();
  LocaleService& locale = LocaleService::Instance();
  for (int id = 1; id <= 12; ++id) {
    const bool first = id == 1;
    std::string title = locale.GetString(first ? "notification_title_return24" : "notification_title_return48");
    std::string message = locale.GetString(first ? "notification_text_return24" : "notification_text_return48");
    // Reminders 1 and 2 come after one and two days and reminder 3 at an hour worked out from the
    // clock. From 4 on they are weekly: id 4 after 7 days, id 12 after 63.
    TimeSpan delay = id == 1   ? TimeSpan::FromDays(1)
                     : id == 2 ? TimeSpan::FromDays(2)
                     : id == 3 ? TimeSpan::FromHours(ReturnReminderHours(hour))
                               : TimeSpan::FromDays(7.0 * (id - 3));
    LocalNotificationService::AddNotification(id, title, message, delay, Color::white(), "");
  }
}

void GameLoader::Start() { StartRoutine(StartUp()); }

Routine GameLoader::StartUp() {
  instance = this;
  Time::targetFrameRate = 60;
  // Silent until the profile says whether the player wants music; on a failed load it stays off.
  if (AudioSource* m = music.get()) m->SetEnabled(false);
  AudioSystem& audio = AudioSystem::Current();
  // The current configuration is read and changed in one field, so the reset keeps the other audio
  // settings.
  AudioConfiguration config = audio.GetConfiguration();
  config.dspBufferSize = 64;
  audio.Reset(config);
  // Without this, loading scene 1 would destroy the object, and OnDestroy would close the profile
  // just as the game begins.
  DontDestroyOnLoad(gameObject());
  DBManager::Init(this);
  while (!UserDBManager::wasInited()) {
    // Tested on every pass, since a failed load would otherwise leave the loop waiting with
    // nothing shown.
    if (UserDBManager::LoadFailed()) {
      ShowProfileError();
      co_return;
    }
    co_await NextFrame{};
  }

  {
    // The return reminders are set anew on every start: the device stores them once, together.
    LocalNotificationService::Batch reminders;
    // The inner block ends the batch right after this call, before the game scene is loaded.
    ScheduleReturnReminders();
  }
  if (AudioSource* m = music.get()) m->SetEnabled(UserDBManager::user->Current().isMusic);
  SceneManager::LoadScene(1);
}

// The texts come in the device's language: the profile that names the player's is unreadable.
void GameLoader::ShowProfileError() {
  GameObject* panel = profileError.get();
  TextLabel* label = profileErrorText.get();
  // Without a panel or a label no message appears, but the game still stays in the loader.
  if (!panel || !label) return;
  LocaleService& locale = LocaleService::Instance();
  label->text = "<b>" + locale.GetString("profile_error_title") + "</b>\n\n" +
                Format(locale.GetString("profile_error_text"), UserDBManager::FilePath().string());
  GameSettings::ApplyFontStyle(label, false, true);
  panel->SetActive(true);
}

void GameLoader::OnDestroy() { UserDBManager::Shutdown(); }
