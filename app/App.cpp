#include "app/App.h"

#include <CLI/CLI.hpp>

#include "engine/core/Random.h"

int RunApp(int argc, char** argv) {
  CLI::App cli{"Quirk: one-screen trick puzzles."};
  bool headless = false;
  long frames = -1;
  double dt = 1.0 / 60.0;
  uint32_t seed = 0;
  cli.add_flag("--headless", headless, "run without a window");
  cli.add_option("--frames", frames, "stop after N frames");
  cli.add_option("--dt", dt, "seconds per headless frame");
  cli.add_option("--seed", seed, "seed for every random source");
  CLI11_PARSE(cli, argc, argv);
  Random::Init(seed);
  return 0;
}
