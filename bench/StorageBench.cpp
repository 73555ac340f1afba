// The profile's costs: saving one changed field (a plain one, and a protected one that also
// rewrites its digest row), and loading a profile with 1,000 completed levels. The file lives in
// a temporary folder on the same disk as the real data folder would, in the write-ahead-log mode
// the game keeps it in, so each commit pays for its synced append to the log. Report medians: --benchmark_repetitions=9.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Platform.h"
#include "storage/UserDBManager.h"

namespace {
namespace fs = std::filesystem;

class ProfileFile {
 public:
  ProfileFile() {
    std::string pattern = (fs::temp_directory_path() / "quirk-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    Platform::InstallRecorders();
  }
  ~ProfileFile() {
    Close();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string Path() const { return (folder_ / "user.db").string(); }

  // The four tables as the loader builds them, without its frames.
  void Open() {
    UserDBManager::database = std::make_shared<SQLiteDB2>();
    UserDBManager::database->Open(Path(), true);
    UserDBManager::database->UseWriteAheadLog();
    auto& db = UserDBManager::database;
    UserDBManager::userDevice = WriteableDBTable2::Create<UserDeviceTable>(db);
    UserDBManager::user = WriteableDBTable2::Create<UserTable>(db);
    UserDBManager::userCompleteLevel = WriteableDBTable2::Create<UserCompleteLevelTable>(db);
    UserDBManager::userHelpLevel = WriteableDBTable2::Create<UserHelpLevelTable>(db);
  }
  void Close() { UserDBManager::Reset(); }

 private:
  fs::path folder_;
};

void BM_SaveOneChangedField(benchmark::State& state) {
  ProfileFile file;
  file.Open();
  UserRecord& user = UserDBManager::user->Current();
  int keys = 0;
  for (auto _ : state) {
    user.keyCount.SetValue(++keys);
    user.Save();
  }
}
BENCHMARK(BM_SaveOneChangedField)->Unit(benchmark::kMicrosecond);

void BM_SaveOneChangedProtectedField(benchmark::State& state) {
  ProfileFile file;
  file.Open();
  UserRecord& user = UserDBManager::user->Current();
  for (auto _ : state) {
    user.isMusic = !user.isMusic;
    user.Save();
  }
}
BENCHMARK(BM_SaveOneChangedProtectedField)->Unit(benchmark::kMicrosecond);

void BM_LoadProfileWith1000CompletedLevels(benchmark::State& state) {
  ProfileFile file;
  file.Open();
  {
    SQLiteDB2& db = *UserDBManager::database;
    db.BeginTransaction();  // the levels' saves commit together
    for (int level = 1; level <= 1000; ++level)
      UserDBManager::userCompleteLevel->SetCompleteLevel(level, 10.0f + level * 0.25f, "");
    db.EndTransaction();
  }
  file.Close();
  for (auto _ : state) {
    file.Open();
    benchmark::DoNotOptimize(UserDBManager::userCompleteLevel->Count());
    state.PauseTiming();
    file.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadProfileWith1000CompletedLevels)->Unit(benchmark::kMillisecond);
}  // namespace
