#pragma once
// Writes a whole file so that a reader, or the next run after a crash, sees either the old content
// or the new one: the text goes to "<file>.tmp", which is then renamed over the file.

#include <filesystem>
#include <string_view>

/// False (with one log line naming the file) when the file could not be written.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);
