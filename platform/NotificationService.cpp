/*
 * Keeps pending local notifications in a map keyed by id and, in the file-backed implementation,
 * mirrors them to a JSON file that the next run reads back. Send turns a delay into an absolute
 * due time and hands the result to the virtual Schedule. FileNotifications loads its file in the
 * constructor; after that a change updates the map, logs a line and goes through Save, which
 * writes at once or, inside a batch, leaves a mark for ChangesEnded. RecordingNotifications keeps
 * its map in memory and lists the calls.
 */
#include "platform/NotificationService.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonText.h"
#include "platform/ReplaceFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Due times are written as UTC text to the microsecond, so that a reader sees the date and a
// restart gets back exactly what was stored.
std::string FormatUtc(int64_t micros) {
  // Rounds down for negative times too, so the fraction stays in 0..999999. For -1 this gives
  // second -1 and fraction 999999, where plain division would give second 0 and fraction -1.
  int64_t seconds = micros >= 0 ? micros / 1000000 : (micros - 999999) / 1000000;
  auto fraction = static_cast<int>(micros - seconds * 1000000);
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);
}

bool ParseUtc(const std::string& text, int64_t& micros) {
  std::tm utc{};
  int fraction = 0;
  int used = 0;
  // %n is not counted among the seven conversions. It is reached only after the Z has matched, so
  // without the Z used stays 0 and the text is refused; text after the Z makes used smaller than
  // the size.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%6dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                  &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &fraction, &used) != 7 ||
      used != static_cast<int>(text.size()))
    return false;
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // timegm reads the fields as UTC, where mktime would apply the local time zone.
  // "1970-01-01T00:00:01.500000Z" gives 1 * 1000000 + 500000 = 1500000.
  micros = static_cast<int64_t>(timegm(&utc)) * 1000000 + fraction;
  return true;
}

std::string FormatColor(Color color) {
  Color32 c(color);
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

bool ParseColor(const std::string& text, Color& color) {
  unsigned r, g, b, a;
  int used = 0;
  // The length alone is not enough: "#1122334z" has nine characters and four conversions succeed,
  // the last from the single digit 4, but used ends at 8.
  if (text.size() != 9 || std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &used) != 4 || used != 9)
    return false;
  color = Color32(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
  return true;
}

// The map iterates in ascending id, which gives Pending its order.
std::vector<LocalNotification> Values(const std::map<int, LocalNotification>& byId) {
  std::vector<LocalNotification> out;
  for (const auto& [id, notification] : byId) out.push_back(notification);
  return out;
}
}  // namespace

void NotificationService::Send(LocalNotification notification, std::chrono::milliseconds delay) {
  // Overwrites whatever due time the caller set, in this method's own copy. A delay of 1500 ms
  // adds 1500000; a negative one gives a time already past.
  notification.dueUtcMicros =
      Clock::UtcNowMicros() + std::chrono::duration_cast<std::chrono::microseconds>(delay).count();
  Schedule(notification);
}

// Load runs in the body because it needs file_ and changes writable_ and pending_, which must have
// their initial values by then.
FileNotifications::FileNotifications(const fs::path& folder) : file_(folder / FILE_NAME) { Load(); }

void FileNotifications::Schedule(const LocalNotification& notification) {
  // Kept as the file keeps it (8-bit colour), so Pending reads the same before and after a restart.
  LocalNotification& stored = pending_[notification.id] = notification;
  stored.iconColor = Color32(notification.iconColor);
  Debug::LogFormat("Notification {} scheduled for {}: \"{}\" \"{}\"", notification.id,
                   FormatUtc(notification.dueUtcMicros), notification.title, notification.message);
  Save();
}

void FileNotifications::Cancel(int id) {
  bool removed = pending_.erase(id) > 0;
  Debug::LogFormat("Notification {} cancelled{}", id, removed ? "" : " (none pending)");
  // Cancelling an id that is not pending changes nothing, so the file is left alone.
  if (removed) Save();
}

void FileNotifications::CancelAll() {
  // Counted before the clear, for both the log line and the decision to save.
  size_t count = pending_.size();
  pending_.clear();
  Debug::LogFormat("All notifications cancelled ({} pending)", count);
  if (count > 0) Save();
}

std::vector<LocalNotification> FileNotifications::Pending() const { return Values(pending_); }

// Fills pending_ from the keys that Write produces. A document that does not parse as an array
// leaves nothing pending, while a bad entry inside a good array is dropped alone.
void FileNotifications::Load() {
  std::error_code error;
  const fs::file_status status = fs::status(file_, error);
  if (!fs::exists(status)) return;  // first run
  if (!fs::is_regular_file(status)) {
    // Write checks this flag, so later changes stay in memory and whatever holds the path is not
    // replaced.
    writable_ = false;
    Debug::LogError(fmt::format("{}: not a file; the notifications of this run are not written", file_.string()));
    return;
  }
  std::string text;
  bool read = false;
  try {
    std::ifstream in(file_, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});  // a read error raises from the buffer
    read = !in.bad();
  } catch (const std::exception&) {
  }
  json document;
  std::string problem;
  if (!read || !ParseJsonText(file_.string(), text, document, problem) || !document.is_array()) {
    Debug::LogError(fmt::format("{}: not a notifications file; starting with none pending", file_.string()));
    return;
  }
  const json& list = document;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    LocalNotification n;
    // The order of the tests matters: value() throws on anything but an object, and get() throws
    // on a wrong type. A missing key yields a null default, which fails is_string just as a wrong
    // type does.
    bool ok = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
              entry.value("title", json()).is_string() && entry.value("message", json()).is_string() &&
              entry.value("fireAt", json()).is_string() && ParseUtc(entry["fireAt"].get<std::string>(), n.dueUtcMicros);
    if (ok) {
      n.id = entry["id"].get<int>();
      n.title = entry["title"].get<std::string>();
      n.message = entry["message"].get<std::string>();
      // The colour is optional: without it the default white stays, but a malformed one rejects
      // the whole entry.
      if (entry.contains("color"))
        ok = entry["color"].is_string() && ParseColor(entry["color"].get<std::string>(), n.iconColor);
    }
    if (!ok) {
      Debug::LogError(fmt::format("{}: /{}: not a notification; skipped", file_.string(), i));
      continue;
    }
    // When two entries share an id, the later one wins.
    pending_[n.id] = n;
  }
}

void FileNotifications::Save() {
  if (inBatch()) {
    unsaved_ = true;
    return;
  }
  Write();
}

// EndChanges calls this when the outermost batch closes. Two Sends and a Cancel of a pending id
// between BeginChanges and EndChanges end in one write; a batch without changes writes nothing.
void FileNotifications::ChangesEnded() {
  if (!unsaved_) return;
  unsaved_ = false;
  Write();
}

void FileNotifications::Write() const {
  if (!writable_) return;
  // Starts as an array so that an empty map is written as [] and not null, which Load would
  // refuse.
  json list = json::array();
  for (const auto& [id, n] : pending_)
    list.push_back({{"id", n.id},
                    {"title", n.title},
                    {"message", n.message},
                    {"fireAt", FormatUtc(n.dueUtcMicros)},
                    {"color", FormatColor(n.iconColor)}});
  ReplaceFile(file_, list.dump(2) + "\n");
}

void RecordingNotifications::Schedule(const LocalNotification& notification) {
  pending_[notification.id] = notification;
  calls.push_back({Call::Schedule, notification.id});
}

void RecordingNotifications::Cancel(int id) {
  // The call is recorded below even when nothing was pending under the id.
  pending_.erase(id);
  calls.push_back({Call::Cancel, id});
}

void RecordingNotifications::CancelAll() {
  pending_.clear();
  calls.push_back({Call::CancelAll});
}

std::vector<LocalNotification> RecordingNotifications::Pending() const { return Values(pending_); }
