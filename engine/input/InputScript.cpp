/*
 * Turns JSON lines into input and application events at chosen frames. The constructor registers
 * the built-in actions and On adds more; Parse runs each line's handler with `apply` false to
 * check it, then sorts the lines by frame. Attach hangs ApplyUntil on the input system's feeders,
 * so each PollInput runs the handlers of the lines now due, with `apply` true. Handlers must be
 * registered before Parse, and the script must outlive the input system that calls it.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool ParseLocalTime(const std::string& text, int64_t& localMicros) {
  int y, mo, d, h, mi, s;
  char tail;
  // The seventh conversion, %c, catches anything after the seconds: a full match gives exactly 6,
  // while a trailing "Z" gives 7 and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
  int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  localMicros = ((days * 24 + h) * 60 + mi) * 60 * 1000000LL + s * 1000000LL;
  return true;
}
}  // namespace

InputScript::InputScript() {
  On("touch", [this](const Json& j, bool apply) -> std::string {
    std::string what = j["touch"].is_string() ? j["touch"].get<std::string>() : "";
    if (what != "down" && what != "move" && what != "up") return "\"touch\" is down, move or up";
    if (!j.contains("id") || !j["id"].is_number_integer()) return "a touch needs an integer \"id\"";
    bool needsPlace = what != "up";
    if (needsPlace && (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number()))
      return "a touch needs \"x\" and \"y\" in viewport units";
    if (!apply) return {};
    auto& input = InputSystem::Get();
    int id = j["id"].get<int>();
    // Asked for at each touch, so a size that changes during the run is followed; x 0.5 on a
    // screen 1080 wide is pixel 540.
    Vector2Int size = screenSize_ ? screenSize_() : Vector2Int{Screen::width, Screen::height};
    Vector2 p = needsPlace ? Vector2{j["x"].get<float>() * size.x, j["y"].get<float>() * size.y} : Vector2{};
    if (what == "down") input.PointerDown(id, p);
    if (what == "move") input.PointerMove(id, p);
    if (what == "up") input.PointerUp(id);
    return {};
  });
  On("key", [](const Json& j, bool apply) -> std::string {
    auto key = j["key"].is_string() ? KeyCodeFromName(j["key"].get<std::string>()) : std::nullopt;
    if (!key) return "unknown key";
    std::string state = j.contains("state") && j["state"].is_string() ? j["state"].get<std::string>() : "";
    if (state != "down" && state != "up") return "\"state\" is down or up";
    if (apply) InputSystem::Get().Key(*key, state == "down");
    return {};
  });
  On("accel", [](const Json& j, bool apply) -> std::string {
    const Json& a = j["accel"];
    bool ok = a.is_array() && a.size() == 3 && std::all_of(a.begin(), a.end(), [](const Json& v) { return v.is_number(); });
    if (!ok) return "\"accel\" is [x, y, z] in g";
    if (apply) InputSystem::Get().SetAcceleration({a[0].get<float>(), a[1].get<float>(), a[2].get<float>()});
    return {};
  });
  On("clock", [](const Json& j, bool apply) -> std::string {
    int64_t local = 0;
    if (!j["clock"].is_string() || !ParseLocalTime(j["clock"].get<std::string>(), local))
      return "\"clock\" is a local time like 2026-12-26T19:30:00";
    if (apply) {
      // The text is local time, so the offset is taken off: with an offset of 60 minutes, 19:30 is
      // passed on as 18:30 together with the 60.
      int offset = Clock::LocalOffsetMinutes();
      Clock::SetFixed(local - offset * 60 * 1000000LL, offset);
    }
    return {};
  });
  On("pause", [](const Json& j, bool apply) -> std::string {
    if (!j["pause"].is_boolean()) return "\"pause\" is true or false";
    if (apply) World::Current().SetApplicationPaused(j["pause"].get<bool>());
    return {};
  });
  On("focus", [](const Json& j, bool apply) -> std::string {
    if (!j["focus"].is_boolean()) return "\"focus\" is true or false";
    if (apply) World::Current().SetApplicationFocused(j["focus"].get<bool>());
    return {};
  });
  On("quit", [](const Json& j, bool apply) -> std::string {
    if (j["quit"] != true) return "\"quit\" is true";
    if (apply) World::Current().Quit();
    return {};
  });
}

// A second handler under the same name replaces the first. Lines store only the name, so the
// handler registered when the frame comes is the one applied.
void InputScript::On(std::string action, Handler handler) { handlers_[std::move(action)] = std::move(handler); }

bool InputScript::Parse(std::string_view text, const std::string& fileName, std::string& error) {
  lines_.clear();
  next_ = 0;
  std::istringstream in{std::string(text)};
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    auto fail = [&](const std::string& message) {
      error = fmt::format("{}:{}: {}", fileName, number, message);
      return false;
    };
    // \r is in the set so that blank lines with CRLF endings are skipped too; skipped lines still
    // count in `number`.
    if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (auto place = FindTooDeepNesting(raw))
      return fail(fmt::format("{}: nested deeper than {} arrays and objects", *place, kMaxJsonDepth));
    Json j = Json::parse(raw, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 1)
      return fail("\"frame\" must be a whole number from 1");
    std::string action;
    for (const auto& [key, value] : j.items()) {
      // Keys without a handler, such as "id" or "x", are left to the action's own check. A handler
      // registered under such a name would make a touch line count as two actions.
      if (key == "frame" || !handlers_.count(key)) continue;
      if (!action.empty()) return fail(fmt::format("two actions on one line: {} and {}", action, key));
      action = key;
    }
    if (action.empty()) return fail("no known action on the line");
    if (std::string problem = handlers_[action](j, false); !problem.empty()) return fail(problem);
    lines_.push_back({j["frame"].get<int64_t>(), action, std::move(j)});
  }
  // Stable, so lines of the same frame keep their file order, such as a key's down before its up.
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
  return true;
}

bool InputScript::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  // Read in pieces and stop past the limit, so that an endless file (/dev/zero) is refused, not
  // read whole.
  std::string text;
  std::array<char, 1 << 16> piece;
  // The last piece is usually short: read fails on it, but gcount is above 0 and its bytes still
  // have to be kept.
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
    text.append(piece.data(), static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
      error = fmt::format("{}: longer than {} MiB, the most a script may hold", path, kMaxBytes >> 20);
      return false;
    }
  }
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  return Parse(text, path, error);
}

void InputScript::Attach(World& world, std::function<Vector2Int()> screenSize) {
  screenSize_ = std::move(screenSize);
  InputSystem* input = world.GetSystem<InputSystem>();
  if (!input) input = world.AddSystem(std::make_unique<InputSystem>());
  // The touch and key handlers send to the current world's input system, so `world` has to be
  // current when this feeder runs.
  input->feeders.push_back([this] { ApplyUntil(Time::frameCount); });
}

void InputScript::ApplyUntil(int64_t frame) {
  // `<=` also catches up on lines whose frame has gone by. The handler's result is dropped, as
  // Parse has checked the value. `line` refers into lines_, so a handler must not call Parse on
  // this script.
  while (next_ < lines_.size() && lines_[next_].frame <= frame) {
    const Line& line = lines_[next_++];
    handlers_[line.action](line.json, true);
  }
}
