/*
 * Schedules notifications through LocalNotificationService under a fixed clock and reads back what
 * reached the platform recorder.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "foundation/LocalNotificationService.h"
#include "platform/Platform.h"

TEST(LocalNotificationService, ReschedulingAnIdReplacesItAndCancelAllEmpties) {
  PlatformRecorders rec = Platform::InstallRecorders();
  Clock::SetFixed(1'000'000'000'000);
  LocalNotificationService::AddNotification(3, "first", "a", TimeSpan::FromHours(1), Color::white(), "");
  LocalNotificationService::AddNotification(3, "second", "b", TimeSpan::FromHours(2), Color::white(), "ignored");
  LocalNotificationService::AddNotification(4, "now", "c", TimeSpan::FromHours(-1), Color::red(), "");
  auto pending = rec.notifications.Pending();
  // Three calls leave two entries, because the second call with id 3 takes the place of the first.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].title, "second");
  EXPECT_EQ(pending[0].dueUtcMicros, 1'000'000'000'000 + 2 * 3600 * 1'000'000LL);
  EXPECT_EQ(pending[1].dueUtcMicros, 1'000'000'000'000 - 3600 * 1'000'000LL);  // handed on unchecked
  LocalNotificationService::CancelAllLocalNotification();
  EXPECT_TRUE(rec.notifications.Pending().empty());
  // Clock and platform are shared by the process, so both are put back for later tests.
  Clock::UseSystem();
  Platform::Reset();
}
