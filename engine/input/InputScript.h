#pragma once
// Scripted input (headless runs, or a window driven by a script): a file of JSON lines, each applied at the start of its frame
// (the first frame is 1), e.g.
//   {"frame": 10, "touch": "down", "id": 0, "x": 0.5, "y": 0.25}   viewport units, from bottom left
//   {"frame": 12, "key": "Space", "state": "down"}
//   {"frame": 20, "accel": [0, -1, 0]}
//   {"frame": 30, "clock": "2026-12-26T19:30:00"}                  local date and time
//   {"frame": 40, "pause": true}      {"frame": 90, "quit": true}
// Other actions ("volume", "brightness", "battery", ...) come from handlers registered by name
// before the file is read. Every line is checked when the file is read; the first bad line
// stops the run with its number, and so does a file longer than kMaxBytes.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

class World;

class InputScript {
 public:
  using Json = nlohmann::json;
  /// Applies one action at its frame; returns "" or an error text. Validation calls it with
  /// `apply` false, which must only check the value.
  using Handler = std::function<std::string(const Json& line, bool apply)>;

  /// The largest script Load reads: a million frames of touches at some 60 bytes a line.
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  InputScript();
  /// Registers an action name with its handler.
  void On(std::string action, Handler handler);
  /// Reads the lines; on failure returns false and sets `error` ("<file>:<line>: <message>").
  bool Parse(std::string_view text, const std::string& fileName, std::string& error);
  bool Load(const std::string& path, std::string& error);
  /// Hooks the script into `world`'s input step. Viewport units become pixels of the screen the
  /// game sees (Screen::width x Screen::height: the window's, or the headless size) unless
  /// `screenSize` says otherwise.
  void Attach(World& world, std::function<Vector2Int()> screenSize = {});
  bool finished() const { return next_ >= lines_.size(); }

 private:
  struct Line {
    int64_t frame;
    std::string action;
    Json json;
  };
  void ApplyUntil(int64_t frame);

  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<Line> lines_;
  size_t next_ = 0;
  std::function<Vector2Int()> screenSize_;
};
