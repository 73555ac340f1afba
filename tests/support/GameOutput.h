#pragma once
// Readers for what a headless run leaves in its data folder: rows of the profile database and
// JSON lines of the analytics files.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// Each row of `sql` as its columns joined by '|', with `params` bound in order as text; empty
/// when the file or the query fails.
inline std::vector<std::string> Rows(const std::filesystem::path& db, const char* sql,
                                     const std::vector<std::string>& params = {}) {
  sqlite3* handle = nullptr;
  std::vector<std::string> out;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          const unsigned char* text = sqlite3_column_text(stmt, c);
          row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        out.push_back(row);
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(handle);
  return out;
}

/// The JSON lines of a file, blank lines skipped.
inline std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

/// The app-analytics events as "event:level_name:result".
inline std::vector<std::string> LevelEvents(const std::filesystem::path& dataDir) {
  std::vector<std::string> events;
  for (const auto& line : Lines(dataDir / "analytics" / "YandexMetricaProvider.jsonl"))
    if (line.contains("event"))
      events.push_back(line["event"].get<std::string>() + ":" + line["params"].value("level_name", "") + ":" +
                       line["params"].value("result", ""));
  return events;
}
