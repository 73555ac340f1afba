// quirk-docs: writes docs/components.md (run it through scripts/docs).
//   quirk-docs --source DIR [--out FILE]
// Without --out the reference goes to standard output. Exits 1 when a registered class has no
// header or no purpose line.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Registration.h"
#include "engine/core/World.h"
#include "tools/docs/ComponentReference.h"

int main(int argc, char** argv) {
  CLI::App app("Writes the component reference for level authors");
  std::string source = ".", out;
  app.add_option("--source", source, "the checkout whose headers hold the purpose lines")->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "the file to write");
  CLI11_PARSE(app, argc, argv);

  World world;
  RegisterAllComponents();
  std::vector<std::string> problems;
  const std::string text = ComponentReference(source, problems);
  for (const auto& p : problems) std::cerr << "quirk-docs: " << p << "\n";
  if (!problems.empty()) return 1;
  if (out.empty()) {
    std::cout << text;
    return 0;
  }
  std::ofstream file(out, std::ios::binary);
  file << text;
  if (!file) {
    std::cerr << "quirk-docs: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
