#pragma once
// Fixtures for the profile tests: a temporary data folder and asset root per test, the device
// stand-ins, the profile loaded as the start-up loads it, a second connection to the file for
// what an outside editor would do, and a trace of the statements our connection runs.

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/GameSettings.h"
#include "foundation/SettingsInstance.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "storage/DBManager.h"
#include "storage/UserDBManager.h"
#include "tests/support/WorldFixture.h"

#include "tests/support/ProfileLock.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace storage_test {

using ::TempFolder;

/// Rows of `sql` run on a connection of its own, each row's columns joined by "|".
inline std::vector<std::string> Rows(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  char* error = nullptr;
  auto collect = [](void* out, int count, char** values, char**) {
    std::string row;
    for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  int rc = sqlite3_exec(db, sql.c_str(), collect, &rows, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close_v2(db);
  if (rc != SQLITE_OK) throw std::runtime_error("SQL failed: " + message);
  return rows;
}

/// The value of a stored row, or "<none>".
inline std::string Stored(const std::filesystem::path& file, const std::string& table, int id, const std::string& field) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string sql = "SELECT value FROM " + table + " WHERE id = ? AND field = ?";  // table: a constant of the test
  std::string value = "<none>";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(statement, 1, id);
    sqlite3_bind_text(statement, 2, field.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      auto text = sqlite3_column_text(statement, 0);
      value = text ? reinterpret_cast<const char*>(text) : "NULL";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close_v2(db);
  return value;
}

/// The statements a connection runs, as prepared (placeholders unexpanded).
class StatementTrace {
 public:
  explicit StatementTrace(sqlite3* db) : db_(db) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementTrace::OnStatement, this);
  }
  ~StatementTrace() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  std::vector<std::string> statements;

 private:
  static int OnStatement(unsigned, void* self, void*, void* text) {
    static_cast<StatementTrace*>(self)->statements.emplace_back(static_cast<const char*>(text));
    return 0;
  }
  sqlite3* db_;
};

/// A second connection that holds the file's write lock while it lives.
struct ExclusiveLock : ProfileLock {
  explicit ExclusiveLock(const std::filesystem::path& file) : ProfileLock(file, Kind::Exclusive) {}
};

/// Runs the sqlite3 command-line tool on `file` with `sql` (an argument vector, no shell) and
/// returns what it printed.
inline std::string Sqlite3Cli(const std::filesystem::path& file, const std::string& sql,
                              const std::filesystem::path& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args{"sqlite3", file.string(), sql};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) return "<sqlite3 failed>";
  std::ifstream in(outputFile);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LoaderHost : public Behaviour {};

/// A headless world with the profile's data folder, settings and device stand-ins in a
/// temporary folder.
class ProfileTest : public WorldFixture {
 protected:
  static constexpr const char* kDeviceId = "device-7f3a";
  static constexpr const char* kSettings =
      R"({"levelOrders": [10, 20, 30, 40, 50, 60], "keyCountOnStart": 5, "startHintCount": 4})";

  void SetUp() override {
    std::filesystem::create_directories(temp.path() / "data");
    std::filesystem::create_directories(temp.path() / "assets" / "Settings");
    std::ofstream(temp.path() / "assets" / "Settings" / "GameSettings.json") << kSettings;
    DataFolder::Set(temp.path() / "data");
    Resources::SetRoots({temp.path() / "assets"});
    SettingsInstance<GameSettings>::Forget();
    PlatformRecorders recorders = Platform::InstallRecorders();
    recorders.device.deviceId = kDeviceId;
    recorders.device.language = "German";
    device = &recorders.device;
    UserDBManager::Reset();
    DBManager::Reset();
  }
  void TearDown() override {
    UserDBManager::Reset();
    DBManager::Reset();
    UserCompleteLevelTable::onLevelCompleteCount = nullptr;
    SettingsInstance<GameSettings>::Forget();
    Resources::SetRoots(savedRoots_);
    DataFolder::Reset();
    Platform::Reset();
  }

  std::filesystem::path DbPath() const { return temp.path() / "data" / UserDBManager::UserDBFilename; }

  /// Loads the profile as the start-up does, stepping frames until it is ready (at most 30).
  /// Returns the frames stepped.
  int LoadProfile() {
    if (!host) host = GameObject::Create("Loader")->AddComponent<LoaderHost>();
    UserDBManager::Init(host);
    int frames = 0;
    while (!UserDBManager::WasInited() && frames < 30) {
      Step();
      ++frames;
    }
    return frames;
  }
  /// Closes the profile and loads it again from the file, as the next run would.
  int Reload() {
    UserDBManager::Reset();
    return LoadProfile();
  }
  UserRecord& User() { return UserDBManager::user->Current(); }

  TempFolder temp;
  FixedDeviceInfo* device = nullptr;
  LoaderHost* host = nullptr;

 private:
  std::vector<std::filesystem::path> savedRoots_ = Resources::Roots();
};

}  // namespace storage_test
