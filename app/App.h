#pragma once
// The game's entry: parses the command line, boots the world and runs the frame loop.
// Returns the process exit code.

#include <optional>

#include "engine/core/Math.h"
#include <string>
#include <vector>

class World;

int RunApp(int argc, char** argv);

/// What the command line chose.
struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the game quits
  double dt = 1.0 / 60.0;
  std::optional<int> seed;
  std::string logFile;
  std::vector<std::string> assets;
  std::string dataDir;
  std::string inputFile;
  bool noAccelerometer = false;
  std::vector<std::string> screenshots;  // FRAME:FILE.png
  int screenWidth = 1080, screenHeight = 1920;  // headless frames (--size), or the window's first size
  bool sizeGiven = false;
  Vector4 safeAreaInsets;  // pixels: left, top, right, bottom
  bool demo = false;  // the engine's developer card instead of the game
};

/// The world's engine systems, in the order their steps run them.
void AddSystems(World& world);
/// Registers the component types, sets the asset roots, links the profile services and builds
/// scene 0 (the loader) before the first frame; with `demo`, the developer card instead.
void Boot(World& world, const Options& options);

