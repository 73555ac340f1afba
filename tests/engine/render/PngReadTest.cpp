// PNG files of every colour type, depth and interlace read as 8-bit RGBA, bottom row first; bad
// files fail with one line naming them.

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempFolder.h"

namespace {
// With 5 x 3 pixels the seven Adam7 passes hold 1, 1, 0, 1, 3, 4 and 5 pixels: the third starts at
// row 4 and so is empty. A 1-bit row also ends in the middle of a byte.
constexpr int kWidth = 5, kHeight = 3;  // odd sizes leave some interlace passes short or empty

// One picture to write and to expect back. The same pixel function feeds Write and the comparison
// after loading, so it must return the same value on every call, and one that the case's depth can
// hold exactly.
struct PngCase {
  const char* name;
  int colorType, bitDepth;
  bool interlaced;
  std::function<Color32(int x, int y)> pixel;  // y from the top, as in the file
};

// Writes the case's pixels in its colour type: grey from red, a palette of the distinct colours
// (with their alphas as a transparency chunk), 16-bit samples as v * 257, transparent pixels of
// alpha-less types as the transparency chunk's colour.
bool Write(const std::string& path, const PngCase& c) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  std::vector<std::vector<png_byte>> rows(kHeight);
  // libpng reports a write error by jumping back here with a non-zero value, so this branch has to
  // release what was opened above.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, c.bitDepth, c.colorType,
               c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const bool alpha = c.colorType & PNG_COLOR_MASK_ALPHA, grey = !(c.colorType & PNG_COLOR_MASK_COLOR);
  png_color_16 transparent{};
  bool anyTransparent = false;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color32 p = c.pixel(x, y);
      // Appends one sample to the row. A 16-bit sample is the byte twice, 0x12 becoming 0x1212; a
      // shallower one keeps the top bits, 34 becoming 2 at 4 bits. Each sample below 16 bits takes
      // a whole byte here, whatever its depth.
      auto put = [&](int v) {
        if (c.bitDepth == 16) rows[size_t(y)].push_back(png_byte(v)), rows[size_t(y)].push_back(png_byte(v));
        else rows[size_t(y)].push_back(png_byte(v >> (8 - std::min(c.bitDepth, 8))));
      };
      // Entries are matched on colour and alpha together, so one colour with two alphas takes two
      // entries. The palette and its alphas grow in step, and the row stores the shared index.
      if (c.colorType == PNG_COLOR_TYPE_PALETTE) {
        size_t i = 0;
        while (i < palette.size() && !(palette[i].red == p.r && palette[i].green == p.g && palette[i].blue == p.b &&
                                       alphas[i] == p.a))
          ++i;
        if (i == palette.size()) palette.push_back({p.r, p.g, p.b}), alphas.push_back(p.a);
        rows[size_t(y)].push_back(png_byte(i));
        continue;
      }
      // The chunk's colour is compared with the samples of the file, so it is scaled as they are:
      // grey 34 at 4 bits is stored as 2. It holds a single colour and a later transparent pixel
      // overwrites it, so a case may use just one. The pixel itself is still written below as an
      // ordinary sample.
      if (!alpha && p.a == 0) {
        anyTransparent = true;
        const int scale = c.bitDepth == 16 ? 257 : 1, shift = c.bitDepth < 8 ? 8 - c.bitDepth : 0;
        transparent = {0, png_uint_16(p.r * scale >> shift), png_uint_16(p.g * scale >> shift),
                       png_uint_16(p.b * scale >> shift), png_uint_16(p.r * scale >> shift)};
      }
      put(p.r);
      if (!grey) put(p.g), put(p.b);
      if (alpha) put(p.a);
    }
  if (!palette.empty()) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  if (anyTransparent) png_set_tRNS(png, info, nullptr, 0, &transparent);
  // This writes the header, palette and transparency chunks, which PNG places ahead of the pixels,
  // so they must be set by now.
  png_write_info(png, info);
  // The rows hold one byte per sample; libpng now packs them, two 4-bit or eight 1-bit samples to
  // a byte.
  if (c.bitDepth < 8) png_set_packing(png);
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  // Takes whole rows and splits them into the interlace passes itself.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only on closing, so a failure here counts as a failed write.
  return std::fclose(file) == 0;
}

// Gives all 15 pixels different values for a fixed k, and a different k for each channel makes
// swapped channels show. At x 4, y 2, k 160 the sum is 148 + 142 + 160 = 450, which wraps to 194.
uint8_t Wave(int x, int y, int k) { return uint8_t((x * 37 + y * 71 + k) & 0xff); }

TEST(PngReadTest, EveryColourTypeDepthAndInterlaceReadsAsRgba) {
  const PngCase cases[] = {
      {"palette of 4 bits with transparency", PNG_COLOR_TYPE_PALETTE, 4, false,
       [](int x, int y) {
         // The entry of alpha 0 is expected back with its blue intact, so reading must not clear
         // or multiply colours by alpha.
         const Color32 colours[] = {{255, 0, 0, 255}, {0, 200, 0, 128}, {0, 0, 255, 0}, {9, 9, 9, 255}};
         return colours[(x + y) % 4];
       }},
      {"palette of 8 bits, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true,
       [](int x, int y) { return Color32{Wave(x, y, 0), 40, Wave(x, y, 9), 255}; }},
      {"grey of 1 bit", PNG_COLOR_TYPE_GRAY, 1, false,
       [](int x, int y) { const uint8_t v = (x + y) % 2 ? 255 : 0; return Color32{v, v, v, 255}; }},
      {"grey of 4 bits with a transparent grey", PNG_COLOR_TYPE_GRAY, 4, true,
       [](int x, int y) {
         // Multiples of 17 are the greys that 4 bits hold exactly: 119 is stored as 7 and read
         // back as 7 * 17. Grey 34 is the one transparent value.
         const uint8_t v = uint8_t(17 * ((x + 2 * y) % 8));
         return Color32{v, v, v, uint8_t(v == 34 ? 0 : 255)};
       }},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false,
       [](int x, int y) { return Color32{Wave(x, y, 0), Wave(x, y, 0), Wave(x, y, 0), Wave(x, y, 50)}; }},
      {"grey of 16 bits", PNG_COLOR_TYPE_GRAY, 16, false,
       [](int x, int y) { return Color32{Wave(x, y, 3), Wave(x, y, 3), Wave(x, y, 3), 255}; }},
      {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false,
       [](int x, int y) { return x == 2 && y == 1 ? Color32{1, 2, 3, 0} : Color32{Wave(x, y, 0), Wave(x, y, 80), 7, 255}; }},
      {"RGB of 16 bits, interlaced", PNG_COLOR_TYPE_RGB, 16, true,
       [](int x, int y) { return Color32{Wave(x, y, 0), Wave(x, y, 80), Wave(x, y, 160), 255}; }},
      {"RGBA of 16 bits, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true,
       [](int x, int y) { return Color32{Wave(x, y, 0), Wave(x, y, 80), Wave(x, y, 160), Wave(x, y, 20)}; }},
      {"RGBA, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true,
       [](int x, int y) { return Color32{Wave(x, y, 5), Wave(x, y, 6), Wave(x, y, 7), Wave(x, y, 8)}; }},
  };
  TempFolder folder;
  const std::string path = (folder.path() / "picture.png").string();
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Write(path, c));
    LogCapture log;
    auto texture = Texture2D::Load(path);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
    ASSERT_EQ(texture->width(), kWidth);
    ASSERT_EQ(texture->height(), kHeight);
    // Row y from the top of the file is row 2 - y of the texture, whose row 0 is the bottom one.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(texture->GetPixel(x, kHeight - 1 - y), c.pixel(x, y)) << "at " << x << ", " << y << " from the top";
  }
}

TEST(PngReadTest, AMissingOrBadFileFailsWithOneLineNamingIt) {
  TempFolder folder;
  const std::string good = (folder.path() / "good.png").string();
  // A good file of the engine's own making is the source for the cut and corrupt ones.
  ASSERT_TRUE(Texture2D::Create(64, 64, {10, 20, 30, 40})->SavePng(good));
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string corrupt = bytes;
  corrupt[corrupt.size() / 2] ^= 0x5a;  // inside the compressed pixels: their checksum fails
  const struct {
    const char* file;
    std::string content;  // none: the file is not there
    const char* why;
  } cases[] = {
      {"missing.png", "", "No such file or directory"},
      {"empty.png", std::string(), "not a PNG file"},
      {"painted.png", "GIF89a not a png at all", "not a PNG file"},
      {"cut.png", bytes.substr(0, bytes.size() / 2), ""},
      {"corrupt.png", corrupt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (folder.path() / c.file).string();
    // The name, not the empty content, tells the missing file from the empty one. The temporary
    // stream closes at the end of the statement, so the bytes are on file before the load.
    if (std::string(c.file) != "missing.png") std::ofstream(path, std::ios::binary) << c.content;
    LogCapture log;
    EXPECT_FALSE(Texture2D::Load(path));
    const auto lines = log.Lines(LogLevel::Warning);
    ASSERT_EQ(lines.size(), 1u);
    const std::string head = "Cannot load the picture " + path + ": ";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lines[0].rfind(head, 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), head.size()) << "with a reason";
    // An empty reason leaves the wording open; the check above still demands that there is one.
    if (*c.why) {
      EXPECT_EQ(lines[0], head + c.why);
    }
  }
}
}  // namespace
