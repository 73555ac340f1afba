/*
 * Checks the simulated permission dialogs, whose answers are delivered by Pump and never from
 * inside Request. A scripted reply sets the answer and how many pumps it takes, and applies only
 * while the permission can still be asked for. Tests count the pumps and compare the callback's
 * answer with what Check reports.
 */
#include "platform/PermissionService.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {
const std::string kMicrophone = "android.permission.RECORD_AUDIO";

struct Answers {
  std::vector<PermissionAnswer> got;
  // The callback holds a pointer to this object, which must therefore outlive the request.
  PermissionService::AnswerCallback Record() {
    return [this](PermissionAnswer a) { got.push_back(a); };
  }
};
}  // namespace

TEST(SimulatedPermissions, TheAnswerComesFromPumpAfterTheDialogFrames) {
  LogCapture log;
  SimulatedPermissions permissions;
  permissions.SetReply(kMicrophone, PermissionAnswer::Granted, 3);
  Answers answers;
  EXPECT_EQ(permissions.Check(kMicrophone), PermissionAnswer::AskAgain);
  permissions.Request(kMicrophone, [&](PermissionAnswer a) {
    // The state changes before the callback runs, so code reacting to the answer can rely on
    // Check.
    EXPECT_EQ(permissions.Check(kMicrophone), a);  // already the new state
    answers.got.push_back(a);
  });
  EXPECT_TRUE(answers.got.empty());
  permissions.Pump();
  permissions.Pump();
  EXPECT_TRUE(answers.got.empty());
  EXPECT_EQ(permissions.Check(kMicrophone), PermissionAnswer::AskAgain);
  permissions.Pump();
  EXPECT_EQ(answers.got, (std::vector{PermissionAnswer::Granted}));
  // One more pump shows that an answered request is dropped and its callback isn't called twice.
  permissions.Pump();
  EXPECT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(permissions.requests(), (std::vector{kMicrophone}));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Permission android.permission.RECORD_AUDIO requested",
                                                   "Permission android.permission.RECORD_AUDIO answered: granted"}));
}

TEST(SimulatedPermissions, SettledStatesAnswerWithoutAskingAndRepliesApplyOnlyToOpenOnes) {
  struct Case { PermissionAnswer state, reply, expected; };
  const Case cases[] = {
      {PermissionAnswer::Granted, PermissionAnswer::Denied, PermissionAnswer::Granted},
      {PermissionAnswer::Denied, PermissionAnswer::Granted, PermissionAnswer::Denied},  // "do not ask again"
      {PermissionAnswer::AskAgain, PermissionAnswer::Denied, PermissionAnswer::Denied},
      {PermissionAnswer::AskAgain, PermissionAnswer::AskAgain, PermissionAnswer::AskAgain},
  };
  for (const auto& c : cases) {
    LogCapture quiet;
    SimulatedPermissions permissions;
    permissions.SetState(kMicrophone, c.state);
    // The reply is set in every row, but a permission already granted or denied ignores both its
    // answer and its delay.
    permissions.SetReply(kMicrophone, c.reply, 5);
    Answers answers;
    permissions.Request(kMicrophone, answers.Record());
    int frames = 0;
    while (answers.got.empty() && frames < 10) permissions.Pump(), ++frames;
    EXPECT_EQ(answers.got, (std::vector{c.expected}));
    // An open permission takes the five scripted pumps; a settled one answers on the first.
    EXPECT_EQ(frames, c.state == PermissionAnswer::AskAgain ? 5 : 1);
    EXPECT_EQ(permissions.Check(kMicrophone), c.expected);
  }
}

TEST(SimulatedPermissions, ARequestMadeInsideAnAnswerWaitsForTheNextPump) {
  LogCapture quiet;
  SimulatedPermissions permissions(PermissionAnswer::AskAgain);
  std::vector<std::string> order;
  permissions.Request(kMicrophone, [&](PermissionAnswer) {
    order.push_back("first answered");
    // Queued while Pump is delivering answers: it stays pending, and the same pump doesn't reach
    // it.
    permissions.Request("android.permission.CAMERA", [&](PermissionAnswer) { order.push_back("second answered"); });
  });
  permissions.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"first answered"}));
  EXPECT_EQ(permissions.pendingCount(), 1u);
  permissions.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"first answered", "second answered"}));
}
