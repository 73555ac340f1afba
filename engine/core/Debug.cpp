/*
 * Every log call ends in Write, which strips colour tags and then hands the line to the innermost
 * LogCapture or, without one, to the console and the log file.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <fstream>

namespace {
LogCapture* g_capture = nullptr;
bool g_console = true;
std::ofstream g_file;

// Rich-text colour tags ("<color=yellow>", "</color>") are for labels; the log reads plain.
std::string WithoutColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // Turns "<color=red>hi</color>" into "hi". An empty "<color=>" stays, and a tag containing
        // another '<' is rejected so that the scan can still find the inner tag.
        if (tag == "/color" || (tag.starts_with("color=") && tag.size() > 6 && tag.find('<') == std::string_view::npos)) {
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view raw) {
  const std::string text = WithoutColorTags(raw);
  if (g_capture) {
    g_capture->entries_.push_back({level, std::string(text)});
    return;
  }
  if (g_console) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  }
  if (g_file.is_open()) {
    g_file << Prefix(level) << text << '\n';
    // Flushing each line keeps it in the file even if the process crashes next.
    g_file.flush();
  }
}

bool Debug::SetLogFile(const std::string& path) {
  // The old file closes first, because opening an already open stream fails. If the new path
  // cannot be opened, file logging stays off.
  if (g_file.is_open()) g_file.close();
  if (path.empty()) return true;
  g_file.open(path, std::ios::out | std::ios::trunc);
  return g_file.is_open();
}

void Debug::SetConsole(bool on) { g_console = on; }

// Captures form a stack through outer_, so they must be destroyed in reverse order of creation.
LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = outer_; }

std::vector<std::string> LogCapture::Lines(LogLevel atLeast) const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level >= atLeast) out.push_back(e.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}
