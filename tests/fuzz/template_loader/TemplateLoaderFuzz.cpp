// The template loader on any text, with every component type the game registers: it either
// builds a template or reports one error line; it never crashes, hangs or leaks, whatever the
// nesting, numbers or references. (Instantiating is left out: that wakes the game's components,
// which expect their scene around them.)

#include "app/Registration.h"
#include "engine/core/Core.h"
#include "engine/data/Template.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpProcess();
  RegisterAllComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World world;
  std::string error;
  auto loaded = ParseTemplate("Levels/Fuzz.json", fuzz::Text(data, size), error);
  if (loaded)
    for (size_t i = 0; i < loaded->rootCount(); ++i) DumpObject(loaded->root(i));  // every field written back
  return 0;
}
