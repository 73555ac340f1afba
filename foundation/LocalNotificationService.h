#pragma once
// The game's wrapper over the device's local notifications: scheduling an id first cancels what
// is pending under it. Fire and forget. Main thread only.

#include <string>

#include "engine/core/Math.h"
#include "foundation/DateTime.h"

class LocalNotificationService {
 public:
  /// Cancels id, then schedules it after `timeSpan` with the bell icon tinted `color`. The sound
  /// name is accepted and ignored; a zero or negative delay is handed on as it is.
  static void AddNotification(int id, const std::string& title, const std::string& message, TimeSpan timeSpan,
                              Color color, const std::string& soundName);
  static void RemoveNotification(int id);
  static void CancelAllLocalNotification();

  /// Holds the changes made while it lives, so that the device stores them once, together.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};
