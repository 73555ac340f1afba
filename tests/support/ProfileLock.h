#pragma once
// A second connection to a profile file that holds a lock on it until destroyed, as another
// program would. Exclusive keeps readers out as well; Write keeps only writers out (an open
// write transaction), so the game still loads the file and its saves fail as "database is
// locked".

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

class ProfileLock {
 public:
  enum class Kind { Write, Exclusive };
  ProfileLock(const std::filesystem::path& file, Kind kind) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    const char* begin = kind == Kind::Exclusive ? "BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;";
    if (sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db_);
      throw std::runtime_error("cannot lock");
    }
  }
  ~ProfileLock() {
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  sqlite3* db_ = nullptr;
};
