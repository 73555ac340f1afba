/*
 * Writes content to a temporary sibling, then moves it over the target, logging each failure.
 */
#include "platform/ReplaceFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

bool ReplaceFile(const fs::path& file, std::string_view content) {
  fs::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing here brings buffered write errors to light while the target is still untouched.
    if (!out.flush()) {
      Debug::LogError(fmt::format("Cannot write {}", temporary.string()));
      return false;
    }
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  if (error) {
    Debug::LogError(fmt::format("Cannot replace {}: {}", file.string(), error.message()));
    // The message is logged first, because remove overwrites `error`.
    fs::remove(temporary, error);
    return false;
  }
  return true;
}
