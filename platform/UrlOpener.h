#pragma once
// Opens a link with the system's handler (browser, mail program). Only the schemes https and
// mailto are opened; any other, or a URL with control characters, is refused with one log line.
// The URL is handed over as one argument, never through a shell. Log lines name the scheme only:
// links can carry the device id. Main thread only.
//
// The game asks for the phone store's "market://details?id=<package>" link; a desktop has no
// handler for it, so the desktop opener (and the recorder that stands in for it) opens the
// store's web page for the same package instead.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// True when the link was handed to the handler (not that anything showed it).
  bool Open(std::string_view url);

  /// The URL's scheme in lower case when it is one we open and the URL is fit to hand over.
  static std::optional<std::string> AllowedScheme(std::string_view url);
  /// The argument vector that opens the URL on a desktop: the opener program, then the URL.
  static std::vector<std::string> LaunchArguments(std::string_view url);
  /// The store's web page for a "market://details?id=<package>" link; nothing for any other
  /// link, or for a package name that is not letters, digits, "_" and ".".
  static std::optional<std::string> StoreWebPage(std::string_view url);

 protected:
  /// The link this opener hands over for `url`: the same one, unless the opener maps it.
  virtual std::string Resolve(std::string_view url) const { return std::string(url); }
  /// Called for allowed URLs only, with LaunchArguments(url).
  virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

/// The desktop opener: starts the desktop's opener program (xdg-open) with posix_spawn and does not
/// wait for it; finished children are reaped on the next Open and at destruction. Chosen by the app
/// in window mode only, so headless runs never start anything.
class DesktopUrlOpener : public UrlOpener {
 public:
  /// `program` is an absolute path, fixed by the app (not taken from PATH).
  explicit DesktopUrlOpener(std::string program = "/usr/bin/xdg-open") : program_(std::move(program)) {}
  ~DesktopUrlOpener() override;

 protected:
  /// Store links open the store's web page.
  std::string Resolve(std::string_view url) const override { return StoreWebPage(url).value_or(std::string(url)); }
  bool Launch(const std::vector<std::string>& arguments) override;

 private:
  void ReapFinished();

  std::string program_;
  std::vector<int> children_;
};

/// The test and headless opener: records the argument vectors the desktop opener would have
/// started (store links mapped as it maps them).
class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::vector<std::string>> launches;

 protected:
  std::string Resolve(std::string_view url) const override { return StoreWebPage(url).value_or(std::string(url)); }
  bool Launch(const std::vector<std::string>& arguments) override {
    launches.push_back(arguments);
    return true;
  }
};
