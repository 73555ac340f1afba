#pragma once
// Local notifications: at most one pending per id. Send replaces what is pending under its id;
// Cancel and CancelAll take them away. Due times are on the game clock (Clock::UtcNowMicros), so
// tests and scripted runs that fix the clock get fixed due times. Fire and forget: nothing is
// reported back. Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string message;
  Color iconColor = Color::white();    // tint of the small icon
  std::string smallIcon = "icon_bell";  // the service's bell icon
  int64_t dueUtcMicros = 0;             // when it is shown; Send fills it in
  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  /// Shown `delay` from now (a zero or negative delay is due at once). dueUtcMicros is ignored.
  void Send(LocalNotification notification, std::chrono::milliseconds delay);
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// The pending notifications, by id.
  virtual std::vector<LocalNotification> Pending() const = 0;
  /// The changes made from here to the matching EndChanges are stored together, once, when the
  /// outermost batch ends (a stand-in that keeps a file writes it once). Pending reads them at once.
  void BeginChanges() { ++batchDepth_; }
  void EndChanges() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) ChangesEnded();
  }

 protected:
  bool inBatch() const { return batchDepth_ > 0; }
  virtual void ChangesEnded() {}
  /// Stores a notification whose due time is set, replacing the one with its id.
  virtual void Schedule(const LocalNotification& notification) = 0;

 private:
  int batchDepth_ = 0;
};

/// The desktop stand-in. A desktop shows nothing, so the pending notifications are kept in
/// notifications.json in the given folder (rewritten on every change, or once for a batch of
/// changes; read back on the next run)
/// and each Send, Cancel and CancelAll is one log line. When that path is taken by something
/// other than a file (a folder), that is logged once and the notifications live in memory only.
class FileNotifications : public NotificationService {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";

  explicit FileNotifications(const std::filesystem::path& folder);
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<LocalNotification> Pending() const override;

  const std::filesystem::path& file() const { return file_; }

 protected:
  void Schedule(const LocalNotification& notification) override;
  void ChangesEnded() override;

 private:
  void Load();
  /// Writes the file, or, in a batch, leaves that to its end.
  void Save();
  void Write() const;

  std::filesystem::path file_;
  bool writable_ = true;
  bool unsaved_ = false;  // changed in a batch
  std::map<int, LocalNotification> pending_;
};

/// The test stand-in: keeps the pending notifications in memory and records the calls in order.
class RecordingNotifications : public NotificationService {
 public:
  struct Call {
    enum Kind { Schedule, Cancel, CancelAll } kind;
    int id = 0;  // Schedule and Cancel
    friend bool operator==(const Call&, const Call&) = default;
  };

  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<LocalNotification> Pending() const override;

  std::vector<Call> calls;

 protected:
  void Schedule(const LocalNotification& notification) override;

 private:
  std::map<int, LocalNotification> pending_;
};
