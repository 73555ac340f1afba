/*
 * Turns a link into a started handler process, or into a refusal with a log line. Open resolves
 * the link first and checks the scheme of the result, so a mapped store link has to pass the same
 * test as a plain one. The argument vector then goes to the virtual Launch. The desktop version
 * keeps each child's pid in children_ until ReapFinished finds that the child has ended.
 */
#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

extern char** environ;

namespace {
constexpr std::array<std::string_view, 2> kAllowedSchemes{"https", "mailto"};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scheme as RFC 3986 writes it: a letter, then letters, digits, "+", "-" or ".", then ":".
std::optional<std::string> SchemeOf(std::string_view url) {
  size_t colon = url.find(':');
  // "1a:b" has no scheme because it starts with a digit. A colon that was found also proves url[0]
  // exists.
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    // Lower-casing lets "HTTPS:" match the lower-case entries of kAllowedSchemes.
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return scheme;
}
}  // namespace

std::optional<std::string> UrlOpener::AllowedScheme(std::string_view url) {
  // Control characters (line breaks above all) have no business in a link we hand to a program.
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return std::nullopt;
  auto scheme = SchemeOf(url);
  if (!scheme || std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), *scheme) == kAllowedSchemes.end())
    return std::nullopt;
  return scheme;
}

std::vector<std::string> UrlOpener::LaunchArguments(std::string_view url) { return {"xdg-open", std::string(url)}; }

std::optional<std::string> UrlOpener::StoreWebPage(std::string_view url) {
  constexpr std::string_view kStoreLink = "market://details?id=";
  // substr clamps its length, so a link shorter than the prefix simply compares unequal.
  if (url.substr(0, kStoreLink.size()) != kStoreLink) return std::nullopt;
  std::string_view package = url.substr(kStoreLink.size());
  // all_of is true for an empty range, hence the separate empty test. The narrow character set
  // also keeps "&" or "#" from changing the web address built below.
  bool plain = !package.empty() && std::all_of(package.begin(), package.end(), [](char c) {
    return IsAlpha(c) || IsDigit(c) || c == '_' || c == '.';
  });
  if (!plain) return std::nullopt;
  return "https://play.google.com/store/apps/details?id=" + std::string(package);
}

bool UrlOpener::Open(std::string_view link) {
  const std::string resolved = Resolve(link);
  // This view points into `resolved`, which must stay alive until Launch returns.
  const std::string_view url = resolved;
  auto scheme = AllowedScheme(url);
  if (!scheme) {
    // The scheme is read again only to choose the message: an allowed scheme that was still
    // refused must have failed the control character test.
    auto shown = SchemeOf(url).value_or("");
    if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), shown) != kAllowedSchemes.end())
      Debug::LogWarning(fmt::format("Open URL refused: the {} link holds control characters", shown));
    else
      Debug::LogWarning(fmt::format("Open URL refused: scheme \"{}\" is not allowed", shown));
    return false;
  }
  return Launch(LaunchArguments(url));
}

DesktopUrlOpener::~DesktopUrlOpener() { ReapFinished(); }

void DesktopUrlOpener::ReapFinished() {
  // With WNOHANG, waitpid returns 0 while the child runs, its pid once reaped and -1 on error; the
  // last two drop the entry.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopUrlOpener::Launch(const std::vector<std::string>& arguments) {
  ReapFinished();
  std::vector<char*> argv;
  // posix_spawn wants non-const pointers; the strings still belong to `arguments`, which outlives
  // the call.
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The opener starts with default signal handling, nothing blocked, and /dev/null as its input.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigfillset(&defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without these flags the mask and the default set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int error = posix_spawn(&pid, program_.c_str(), &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (error != 0) {
    Debug::LogError(fmt::format("Cannot start {}: {}", program_, std::strerror(error)));
    return false;
  }
  children_.push_back(pid);
  return true;
}
