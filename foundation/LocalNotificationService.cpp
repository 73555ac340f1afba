/*
 * Each call goes straight to the platform's notification service, looked up anew every time, so no
 * state is kept here; Batch ties BeginChanges and EndChanges to a scope.
 */
#include "foundation/LocalNotificationService.h"

#include <chrono>

#include "platform/Platform.h"

void LocalNotificationService::AddNotification(int id, const std::string& title, const std::string& message,
                                               TimeSpan timeSpan, Color color, const std::string& soundName) {
  NotificationService& service = Platform::Notifications();
  service.Cancel(id);
  LocalNotification n;
  n.id = id;
  n.title = title;
  n.message = message;
  n.iconColor = color;
  // The division is on whole ticks, so part of a millisecond is dropped: 1.9 ms is sent as 1.
  service.Send(n, std::chrono::milliseconds(timeSpan.Ticks() / TimeSpan::TicksPerMillisecond));
}

void LocalNotificationService::RemoveNotification(int id) { Platform::Notifications().Cancel(id); }

void LocalNotificationService::CancelAllLocalNotification() { Platform::Notifications().CancelAll(); }

LocalNotificationService::Batch::Batch() { Platform::Notifications().BeginChanges(); }

LocalNotificationService::Batch::~Batch() { Platform::Notifications().EndChanges(); }
