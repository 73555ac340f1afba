#pragma once
// Shared by the libFuzzer targets: the game's asset roots, a quiet log, a data folder of their own.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "platform/DataFolder.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Once per process: the built-in assets, no log on the console (every bad input logs a line),
/// and a fresh data folder so that nothing of a player's is touched.
inline void SetUpProcess() {
  Resources::SetRoots({QUIRK_ASSETS_DIR});
  Debug::SetConsole(false);
  char folder[] = "/tmp/quirk-fuzz-XXXXXX";
  if (mkdtemp(folder)) DataFolder::Set(folder);
}

}  // namespace fuzz
