/*
 * Chooses the folder for persistent files and makes it on first use. Where works out the choice
 * without side effects; Path stores it in path_, which then hides later environment changes until
 * Set or Reset clears it.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {
// An environment value is used only when it names an absolute path.
bool UsablePath(const char* value) { return value && value[0] == '/'; }

fs::path AccountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested. The
  // returned path copies pw_dir before the buffer behind it goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      UsablePath(found->pw_dir))
    return found->pw_dir;
  return {};
}
}  // namespace

void DataFolder::Set(const fs::path& folder) {
  std::error_code error;
  // Made absolute now, so a later change of working directory cannot move the folder.
  chosen_ = folder.empty() ? fs::path() : fs::absolute(folder, error).lexically_normal();
  path_.clear();
}

void DataFolder::Reset() {
  chosen_.clear();
  path_.clear();
}

fs::path DataFolder::FromEnvironment(const char* xdgDataHome, const char* home) {
  if (UsablePath(xdgDataHome)) return (fs::path(xdgDataHome) / "quirk").lexically_normal();
  fs::path base = UsablePath(home) ? fs::path(home) : AccountHome();
  if (base.empty()) {
    std::error_code error;
    return (fs::current_path(error) / "quirk-data").lexically_normal();
  }
  return (base / ".local" / "share" / "quirk").lexically_normal();
}

fs::path DataFolder::Where() {
  if (!path_.empty()) return path_;
  return !chosen_.empty() ? chosen_ : FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

const fs::path& DataFolder::Path() {
  if (!path_.empty()) return path_;
  // Stored before the folder is made, so a failure is neither retried nor logged again.
  path_ = Where();
  std::error_code error;
  fs::create_directories(path_, error);
  if (error || !fs::is_directory(path_, error))
    Debug::LogError(fmt::format("Cannot create the data folder {}: {}", path_.string(), error.message()));
  return path_;
}
