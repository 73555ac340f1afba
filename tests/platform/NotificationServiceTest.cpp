/*
 * Checks the notification service that keeps its pending list in notifications.json. Tests send
 * and cancel through one FileNotifications, then open another on the same folder: what the second
 * one lists is what reached the file. The clock stands still, so due times can be compared
 * exactly, and the captured log shows which problems were reported and how often.
 */
#include "platform/NotificationService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

using namespace std::chrono_literals;

namespace {
constexpr int64_t kNow = 1714564800LL * 1000000;  // 2024-05-01 12:00 UTC

// Fixes the clock for each test and gives back the system clock afterwards, since the clock is
// shared by the whole process.
class NotificationFile : public ::testing::Test {
 protected:
  void SetUp() override { Clock::SetFixed(kNow); }
  void TearDown() override { Clock::UseSystem(); }

  static LocalNotification Reminder(int id, std::string title) {
    LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    // The quotes inside the text make the file's escaping part of the round trip.
    n.message = "Come back, \"the puzzles\" miss you";
    n.iconColor = {1, 0.5f, 0, 1};
    return n;
  }

  void WriteFile(const std::string& text) { std::ofstream(folder.path() / "notifications.json") << text; }

  TempFolder folder;
  LogCapture log;
};
}  // namespace

TEST_F(NotificationFile, PendingNotificationsSurviveARestart) {
  std::vector<LocalNotification> before;
  {
    FileNotifications service(folder.path());
    service.Send(Reminder(1, "One day"), 24h);
    service.Send(Reminder(3, "Tonight"), 90min + 250ms);
    service.Send(Reminder(2, "Two days"), 48h);
    before = service.Pending();
  }
  // The first service is gone by now, so this list can come only from the file.
  FileNotifications restarted(folder.path());
  ASSERT_EQ(restarted.Pending().size(), 3u);
  EXPECT_EQ(restarted.Pending(), before);
  // The list is ordered by id, not by sending or due time, so index 2 is id 3: 90 min and 250 ms
  // are 5,400,250 ms, or 5,400,250,000 microseconds.
  EXPECT_EQ(restarted.Pending()[2].dueUtcMicros, kNow + 5400250000LL);
  // Half of 255 is 127.5, which comes back as 128.
  EXPECT_EQ(restarted.Pending()[2].iconColor, Color(Color32(255, 128, 0, 255)));
  EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(NotificationFile, ResendReplacesAndCancelRemovesForTheNextRunToo) {
  {
    FileNotifications service(folder.path());
    service.Send(Reminder(1, "first"), 1h);
    service.Send(Reminder(2, "kept"), 1h);
    // Sending a pending id again replaces its title and due time and adds no second entry.
    service.Send(Reminder(1, "second"), 2h);
    service.Send(Reminder(4, "cancelled"), 1h);
    service.Cancel(4);
  }
  FileNotifications restarted(folder.path());
  auto pending = restarted.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].title, "second");
  EXPECT_EQ(pending[0].dueUtcMicros, kNow + 7200LL * 1000000);
  EXPECT_EQ(pending[1].title, "kept");

  restarted.CancelAll();
  EXPECT_TRUE(FileNotifications(folder.path()).Pending().empty());
}

TEST_F(NotificationFile, ABatchOfChangesIsWrittenOnceWhenItEnds) {
  const auto file = folder.path() / "notifications.json";
  FileNotifications service(folder.path());
  service.Send(Reminder(9, "before"), 1h);
  service.BeginChanges();
  // Clears the list in memory only; the file keeps "before" until the outer batch ends.
  service.CancelAll();
  service.BeginChanges();  // batches nest: only the outermost end writes
  service.Send(Reminder(1, "one"), 1h);
  service.EndChanges();
  service.Send(Reminder(2, "two"), 2h);
  service.Cancel(1);
  EXPECT_EQ(service.Pending().size(), 1u) << "the changes are pending at once";
  // A new object reads the file, while the service above answers from memory; during a batch the
  // two differ.
  ASSERT_EQ(FileNotifications(folder.path()).Pending().size(), 1u);
  EXPECT_EQ(FileNotifications(folder.path()).Pending()[0].title, "before") << "the file is as it was before the batch";
  service.EndChanges();
  auto stored = FileNotifications(folder.path()).Pending();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].title, "two");

  // A batch that changed nothing writes nothing; one more end is harmless.
  std::filesystem::remove(file);
  // With the file deleted, any write would show by bringing it back. Id 7 isn't pending, so
  // cancelling it changes nothing.
  service.BeginChanges();
  service.Cancel(7);
  service.EndChanges();
  // This end has no matching begin and must not upset the nesting: the Cancel(2) below still
  // writes at once.
  service.EndChanges();
  EXPECT_FALSE(std::filesystem::exists(file));
  service.Cancel(2);
  EXPECT_TRUE(std::filesystem::exists(file)) << "outside a batch each change is written at once";
}

TEST_F(NotificationFile, EachCallIsOneLogLine) {
  FileNotifications service(folder.path());
  // With no delay the due time is the fixed clock itself, and the entry is still pending when it
  // is cancelled next.
  service.Send(Reminder(7, "Hello"), 0ms);
  service.Cancel(7);
  service.Cancel(8);
  service.CancelAll();
  // The log prints the message's inner quotes as they are, unlike the file, where they are
  // escaped.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "Notification 7 scheduled for 2024-05-01T12:00:00.000000Z: \"Hello\" "
                             "\"Come back, \"the puzzles\" miss you\"",
                             "Notification 7 cancelled",
                             "Notification 8 cancelled (none pending)",
                             "All notifications cancelled (0 pending)",
                         }));
}

TEST_F(NotificationFile, BadEntriesAreSkippedWithTheirPathAndABrokenFileStartsEmpty) {
  WriteFile(R"([
      {"id": 1, "title": "ok", "message": "m", "fireAt": "2024-05-02T12:00:00.000000Z"},
      {"id": "2", "title": "id is text", "message": "m", "fireAt": "2024-05-02T12:00:00.000000Z"},
      {"id": 3, "title": "bad date", "message": "m", "fireAt": "tomorrow"},
      {"id": 4, "title": "bad colour", "message": "m", "fireAt": "2024-05-02T12:00:00.000000Z", "color": "red"}
  ])");
  FileNotifications service(folder.path());
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].id, 1);
  // Each bad entry costs one error and leaves the others alone. The number in the path counts from
  // zero, so /1 is the second entry.
  auto errors = log.Lines(LogLevel::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("notifications.json: /1:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[2].find("/3:"), std::string::npos) << errors[2];

  // Clears the three errors above, so the count below is for the broken file alone.
  log.Clear();
  WriteFile("[{\"id\": ");
  EXPECT_TRUE(FileNotifications(folder.path()).Pending().empty());
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(NotificationFile, AFolderInPlaceOfTheFileIsReportedOnceAndLeftAlone) {
  // Finding this inner folder afterwards shows that nothing was deleted to make room for the file.
  std::filesystem::create_directories(folder.path() / "notifications.json" / "inside");
  FileNotifications service(folder.path());
  service.Send(Reminder(1, "Back soon?"), 24h);
  service.Send(Reminder(2, "Still there?"), 48h);
  service.Cancel(1);
  EXPECT_EQ(service.Pending().size(), 1u);  // kept for this run
  // Opening the service and making three changes give a single error, not one for each attempt to
  // save.
  EXPECT_EQ(log.Lines(LogLevel::Error),
            std::vector<std::string>{(folder.path() / "notifications.json").string() +
                                     ": not a file; the notifications of this run are not written"});
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "notifications.json" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "notifications.json.tmp"));
}
