#pragma once
// The debug log. Game log lines are plain texts kept verbatim; object names and values go in as
// format arguments (LogFormat) or by concatenation, never as the format string.
// Lines go to standard error and to the --log file; a LogCapture takes them instead (tests).
// Rich-text colour tags that game lines carry for on-screen consoles are dropped: the log
// reads "LocaleService Run", not its markup.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text) { Write(LogLevel::Info, text); }
  static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);
  /// Also append every line to this file ("" stops). Returns false if it cannot be opened.
  static bool SetLogFile(const std::string& path);
  /// Console output on or off (headless tools may want it quiet).
  static void SetConsole(bool on);
};

/// While alive, collects every log line instead of printing it. Captures nest; the innermost
/// one receives the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  /// Texts of the lines at `level` or above, in order.
  std::vector<std::string> Lines(LogLevel atLeast = LogLevel::Info) const;
  bool Contains(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Debug;
  std::vector<LogEntry> entries_;
  LogCapture* outer_;
};
