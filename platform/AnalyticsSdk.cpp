#include "platform/AnalyticsSdk.h"

#include <fstream>

#include "engine/core/Debug.h"

using nlohmann::ordered_json;

void AnalyticsLines::Write(const ordered_json& line) {
  // Texts come from authored data and callers; a stray byte that is not UTF-8 is replaced rather
  // than losing the whole line.
  std::string text = line.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  if (file_.empty()) {
    lines.push_back(std::move(text));
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << text << '\n';
  out.flush();
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    Debug::LogError("Cannot write the analytics file " + file_.string());
  }
}

void RecordingAttributionSdk::SendEvent(const std::string& name, const AttributionValues& values) {
  ordered_json map = ordered_json::object();
  for (const auto& [key, value] : values) map[key] = value;
  out.Write({{"event", name}, {"values", std::move(map)}});
}

void RecordingAppAnalyticsSdk::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
  ordered_json map = ordered_json::object();
  // Not a structured binding: clang 14 (the fuzz build) cannot capture one.
  for (const auto& entry : parameters) std::visit([&](const auto& v) { map[entry.first] = v; }, entry.second);
  out.Write({{"event", name}, {"params", std::move(map)}});
}

void RecordingAppAnalyticsSdk::SendEventsBuffer() { out.Write({{"call", "sendEventsBuffer"}}); }

void RecordingAppAnalyticsSdk::SetUserProfileId(const std::string& id) {
  userProfileId_ = id;
  out.Write({{"call", "setUserProfileId"}});
}

void RecordingGeneralAnalyticsSdk::LogEvent(const std::string& name) { out.Write({{"event", name}}); }
