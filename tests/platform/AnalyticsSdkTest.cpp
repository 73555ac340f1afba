/*
 * Checks that the recording analytics SDKs repair text that isn't valid UTF-8 and log a failing
 * file once.
 */
#include "platform/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "engine/core/Debug.h"

using Strings = std::vector<std::string>;

TEST(AnalyticsLines, KeepsLinesThatAreNotValidTextAndReportsAnUnwritableFileOnce) {
  LogCapture log;
  RecordingAppAnalyticsSdk memory;
  memory.ReportEvent("rate_us", {{"show_reason", std::string("after_\xff_levels")}, {"rate_result", true}});
  // The byte FF can't occur in UTF-8, so it becomes U+FFFD, encoded as EF BF BD; the text around
  // it is kept.
  EXPECT_EQ(memory.out.lines,
            Strings{"{\"event\":\"rate_us\",\"params\":{\"show_reason\":\"after_\xEF\xBF\xBD_levels\",\"rate_result\":true}}"});

  TempFolder folder;
  std::ofstream(folder.path() / "analytics") << "a file where the folder should be";
  RecordingGeneralAnalyticsSdk blocked(folder.path() / "analytics" / "FireBaseProvider.jsonl");
  blocked.LogEvent("login");
  blocked.LogEvent("levels_completed_5");
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}
