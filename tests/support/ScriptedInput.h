#pragma once
// Scripted input for headless runs, in the level's canvas units: (0, 0) is the centre of the
// 1080 x 1920 screen. Each call appends JSON lines of the --input format.

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

struct Script {
  std::ostringstream lines;
  static std::pair<double, double> Viewport(double x, double y) { return {0.5 + x / 1080, 0.5 + y / 1920}; }
  Script& Touch(int frame, const char* phase, double x, double y) {
    auto [vx, vy] = Viewport(x, y);
    lines << nlohmann::json{{"frame", frame}, {"touch", phase}, {"id", 0}, {"x", vx}, {"y", vy}}.dump() << "\n";
    return *this;
  }
  Script& Up(int frame) {
    lines << nlohmann::json{{"frame", frame}, {"touch", "up"}, {"id", 0}}.dump() << "\n";
    return *this;
  }
  Script& Tap(int frame, double x, double y) { return Hold(frame, x, y, 2); }
  /// The finger down at (x, y) on `frame` and lifted `frames` frames later.
  Script& Hold(int frame, double x, double y, int frames) {
    Touch(frame, "down", x, y);
    return Up(frame + frames);
  }
  /// Down at `from`, ten moves two frames apart to `to`, up two frames later.
  Script& Drag(int frame, double fx, double fy, double tx, double ty) {
    Touch(frame, "down", fx, fy);
    for (int i = 1; i <= 10; ++i) Touch(frame + 2 * i, "move", fx + (tx - fx) * i / 10, fy + (ty - fy) * i / 10);
    return Up(frame + 24);
  }
  /// A key held from `frame` for `frames` frames.
  Script& Key(int frame, const char* key, int frames) {
    lines << nlohmann::json{{"frame", frame}, {"key", key}, {"state", "down"}}.dump() << "\n";
    lines << nlohmann::json{{"frame", frame + frames}, {"key", key}, {"state", "up"}}.dump() << "\n";
    return *this;
  }
  std::string str() const { return lines.str(); }
};
