#pragma once
// The three analytics SDKs the game reports to, in the shapes its providers call them:
// - the attribution SDK: named events with a map of string values;
// - the app-analytics SDK: named events with a map of typed values (string, int, bool), a flush
//   of its event buffer and a user profile id;
// - the general analytics SDK: named events, with a standard login event name.
//
// On this machine each is a stand-in that writes what it would send, one JSON object per line:
// keys in the order given, ints as JSON integers, bools as JSON booleans. The lines are
//   attribution     {"event":"10_levels_completed","values":{}}
//   app-analytics   {"event":"level_start","params":{"diff_level":"normal",...}}
//                   {"call":"sendEventsBuffer"}
//                   {"call":"setUserProfileId"}   (the id itself is never written)
//   general         {"event":"login"}
// With a file, a stand-in appends each line to it at once (making its folder first); without
// one it keeps the lines in memory. Main thread only.

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

using AnalyticsValue = std::variant<std::string, int, bool>;
/// An event's values in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
};

class AppAnalyticsSdk {
 public:
  virtual ~AppAnalyticsSdk() = default;
  /// Buffered by the SDK until it sends; SendEventsBuffer sends at once.
  virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SendEventsBuffer() = 0;
  /// Events reported afterwards go out under this id. The id identifies the player: never log it.
  virtual void SetUserProfileId(const std::string& id) = 0;
};

class GeneralAnalyticsSdk {
 public:
  static constexpr const char* EventLogin = "login";
  virtual ~GeneralAnalyticsSdk() = default;
  virtual void LogEvent(const std::string& name) = 0;
};

/// Where a stand-in puts its lines: appended to `file`, or kept in `lines` when there is none.
/// A file that cannot be written loses the line; that is logged once per file.
class AnalyticsLines {
 public:
  AnalyticsLines() = default;
  explicit AnalyticsLines(std::filesystem::path file) : file_(std::move(file)) {}

  void Write(const nlohmann::ordered_json& line);
  const std::filesystem::path& file() const { return file_; }

  std::vector<std::string> lines;  // without a file only

 private:
  std::filesystem::path file_;
  bool reportedFailure_ = false;
};

class RecordingAttributionSdk : public AttributionSdk {
 public:
  RecordingAttributionSdk() = default;
  explicit RecordingAttributionSdk(std::filesystem::path file) : out(std::move(file)) {}
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  AnalyticsLines out;
};

class RecordingAppAnalyticsSdk : public AppAnalyticsSdk {
 public:
  RecordingAppAnalyticsSdk() = default;
  explicit RecordingAppAnalyticsSdk(std::filesystem::path file) : out(std::move(file)) {}
  void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SendEventsBuffer() override;
  void SetUserProfileId(const std::string& id) override;
  /// Held in memory only, for tests to compare.
  const std::string& userProfileId() const { return userProfileId_; }
  AnalyticsLines out;

 private:
  std::string userProfileId_;
};

class RecordingGeneralAnalyticsSdk : public GeneralAnalyticsSdk {
 public:
  RecordingGeneralAnalyticsSdk() = default;
  explicit RecordingGeneralAnalyticsSdk(std::filesystem::path file) : out(std::move(file)) {}
  void LogEvent(const std::string& name) override;
  AnalyticsLines out;
};
