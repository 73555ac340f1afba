// quirk-atlas: packs a folder of PNG pictures into one atlas picture and its sprite sheet.
//   quirk-atlas --in DIR --out FILE [--pad N] [--pad-style Transparent|Clamp|Repeat]
//               [--no-trim] [--square] [--max-size N]
// Writes FILE.png and FILE.sheet.json; put them under assets/ and a picture "x.png" of the
// folder loads as the sprite "<FILE's asset path>/x". A side file "x.sprite.json" may give the
// picture's pivot ([0.5, 0.5]) and border ([l, b, r, t] pixels), as for a sprite of its own.
// Exits 1 with one line naming the picture or the reason when it cannot pack.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tools/atlas/SpAtlas.h"

namespace fs = std::filesystem;

namespace {
// The pivot and border of a side file; false with `error` when it is not readable.
bool ReadSideFile(const fs::path& file, SpSource& source, std::string& error) {
  std::ifstream in(file);
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  auto numbers = [](const nlohmann::json& j, size_t n) {
    return j.is_array() && j.size() == n && std::all_of(j.begin(), j.end(), [](const auto& v) { return v.is_number(); });
  };
  if (!doc.is_object()) return error = file.string() + ": expected a JSON object", false;
  if (doc.contains("pivot")) {
    if (!numbers(doc["pivot"], 2)) return error = file.string() + ": /pivot: expected [x, y]", false;
    source.UseCustomPivot = true;
    source.CustomPivot = {doc["pivot"][0].get<float>(), doc["pivot"][1].get<float>()};
  }
  if (doc.contains("border")) {
    if (!numbers(doc["border"], 4)) return error = file.string() + ": /border: expected [left, bottom, right, top]", false;
    source.UseCustomBorder = true;
    source.CustomBorder = {doc["border"][0].get<float>(), doc["border"][1].get<float>(), doc["border"][2].get<float>(),
                           doc["border"][3].get<float>()};
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Packs a folder of pictures into one atlas picture and a sprite sheet");
  std::string in, out, padStyle = "Transparent";
  SpAtlas atlas;
  int maxSize = 4096;
  bool noTrim = false;
  app.add_option("--in", in, "the folder of PNG pictures")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "the atlas to write, without extension")->required();
  app.add_option("--pad", atlas.DefaultPadSize, "pixels of padding around each picture (default 1)")
      ->check(CLI::Range(0, 64));
  app.add_option("--pad-style", padStyle, "how the padding is filled")
      ->check(CLI::IsMember({"Transparent", "Clamp", "Repeat"}));
  app.add_flag("--no-trim", noTrim, "keep the transparent edges of the pictures");
  app.add_flag("--square", atlas.ForceSquare, "make the atlas square");
  app.add_option("--max-size", maxSize, "the largest side of the atlas (default 4096)")->check(CLI::Range(1, 16384));
  CLI11_PARSE(app, argc, argv);

  atlas.DefaultTrim = !noTrim;
  atlas.DefaultPadStyle = padStyle == "Clamp" ? SpPadStyle::Clamp : padStyle == "Repeat" ? SpPadStyle::Repeat
                                                                                           : SpPadStyle::Transparent;
  atlas.Identifier = fs::path(out).filename().string();

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(in))
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "quirk-atlas: no PNG pictures in " << in << "\n";
    return 1;
  }
  std::vector<SpPixels> pictures;
  for (const fs::path& file : files) {
    auto texture = Texture2D::Load(file.string());
    if (!texture) {
      std::cerr << "quirk-atlas: " << file.string() << ": not a readable PNG picture\n";
      return 1;
    }
    auto source = std::make_shared<SpSource>();
    source->Identifier = file.stem().string();
    source->Trim = atlas.DefaultTrim;
    source->PadSize = atlas.DefaultPadSize;
    source->PadStyle = atlas.DefaultPadStyle;
    fs::path side = file;
    side.replace_extension(".sprite.json");
    std::string error;
    if (fs::exists(side) && !ReadSideFile(side, *source, error)) {
      std::cerr << "quirk-atlas: " << error << "\n";
      return 1;
    }
    atlas.Sources.push_back(source);
    pictures.emplace_back(*texture);
  }
  std::string error;
  if (!PackAtlas(atlas, pictures, maxSize, error)) {
    std::cerr << "quirk-atlas: " << error << "\n";
    return 1;
  }
  if (!atlas.Texture->SavePng(out + ".png")) return 1;
  std::ofstream sheet(out + ".sheet.json", std::ios::binary);
  sheet << SheetJson(atlas);
  if (!sheet) {
    std::cerr << "quirk-atlas: cannot write " << out << ".sheet.json\n";
    return 1;
  }
  std::cout << "quirk-atlas: " << atlas.Sprites.size() << " pictures in " << atlas.Width << " x " << atlas.Height
            << "\n";
  return 0;
}
