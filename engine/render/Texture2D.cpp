#include "engine/render/Texture2D.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Debug.h"
#include "engine/render/PngWriter.h"

namespace {
uint64_t g_nextSerial = 1;
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill), serial_(g_nextSerial++) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color32 fill) {
  return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::CreateDeferred(int width, int height, std::function<void(Color32*)> paint) {
  auto texture = Create(1, 1);
  texture->width_ = std::max(width, 1);
  texture->height_ = std::max(height, 1);
  texture->pixels_ = {};
  texture->paint_ = std::move(paint);
  return texture;
}

void Texture2D::Paint() const {
  const auto paint = std::move(paint_);
  paint_ = nullptr;
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  paint(pixels_.data());
}

std::shared_ptr<Texture2D> Texture2D::FromTopDownRgba(int width, int height, const uint8_t* rgba, int pitch) {
  auto texture = Create(width, height);
  for (int row = 0; row < texture->height_; ++row) {
    const uint8_t* src = rgba + static_cast<size_t>(row) * static_cast<size_t>(pitch);
    Color32* dst = &texture->pixels_[static_cast<size_t>(texture->height_ - 1 - row) * static_cast<size_t>(texture->width_)];
    std::memcpy(dst, src, static_cast<size_t>(texture->width_) * 4);
  }
  return texture;
}

namespace {
struct PngRead {
  std::vector<uint8_t> rgba;  // top row first
  std::vector<png_bytep> rows;
  png_uint_32 width = 0, height = 0;
  char error[256] = "";
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->error, sizeof read->error, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Every PNG colour type, bit depth and interlace comes out as 8-bit RGBA: palettes and grey are
// expanded, transparency chunks become alpha, 16-bit samples are scaled down, and an alpha of
// 255 is added where the file has none. libpng reports errors by a long jump back here, so
// what changes after the jump is set lives in `read`, outside this frame.
bool ReadPng(std::FILE* file, PngRead& read) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(read.error, sizeof read.error, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  const png_byte type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_scale_16(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  read.width = png_get_image_width(png, info);
  read.height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(read.width) * 4)
    png_error(png, "an unexpected row layout after conversion");
  read.rgba.resize(static_cast<size_t>(read.width) * read.height * 4);
  read.rows.resize(read.height);
  for (png_uint_32 y = 0; y < read.height; ++y) read.rows[y] = read.rgba.data() + static_cast<size_t>(y) * read.width * 4;
  png_read_image(png, read.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    Debug::LogError(fmt::format("Cannot load the picture {}: {}", path, std::strerror(errno)));
    return nullptr;
  }
  png_byte signature[8] = {};
  const bool isPng = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
  PngRead read;
  bool ok = false;
  if (!isPng) std::snprintf(read.error, sizeof read.error, "not a PNG file");
  else {
    std::rewind(file);
    ok = ReadPng(file, read);
  }
  std::fclose(file);
  if (!ok) {
    Debug::LogError(fmt::format("Cannot load the picture {}: {}", path, read.error));
    return nullptr;
  }
  return FromTopDownRgba(static_cast<int>(read.width), static_cast<int>(read.height), read.rgba.data(),
                         static_cast<int>(read.width) * 4);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  return Painted()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Painted()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (pixels.size() != count) {
    Debug::LogError(fmt::format("SetPixels32 on '{}' needs {} pixels, got {}", name, count, pixels.size()));
    return;
  }
  paint_ = nullptr;
  pixels_ = pixels;
}

void Texture2D::Fill(Color32 c) {
  paint_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), c);
}

namespace {
void PutBigEndian(uint8_t* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// One chunk straight to the file: length, type, data and the CRC of type and data.
bool PutChunk(std::FILE* file, const char type[4], const uint8_t* data, size_t size) {
  uint8_t head[8], tail[4];
  PutBigEndian(head, static_cast<uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (size) crc = crc32(crc, data, static_cast<uInt>(size));
  PutBigEndian(tail, static_cast<uint32_t>(crc));
  return std::fwrite(head, 1, 8, file) == 8 && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
         std::fwrite(tail, 1, 4, file) == 4;
}
}  // namespace

// Screenshots are written often (tests, level pictures) and are large, so the PNG is put together
// here, a row at a time: each row filtered by its difference to the row above (flat areas of a
// frame turn to zeros), then deflated by zlib's fastest level looking for runs only, which suits
// those rows (as fast as a full match search on the whole frame, at about the same size). Only
// two rows and the compressor's window are held, never the whole filtered frame; the deflated
// data goes out in IDAT chunks as it comes. The rows come from the caller, so that a frame is
// written from where it was drawn, without a copy of it.
bool WritePng(const std::string& path, int width, int height, bool opaque,
              const std::function<void(int row, uint8_t* out)>& readRow) {
  const size_t channels = opaque ? 3 : 4, rowBytes = static_cast<size_t>(width) * channels;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Debug::LogError(fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
    return false;
  }
  uint8_t header[13];
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header + 4, static_cast<uint32_t>(height));
  // 8 bits a channel, RGB or RGBA, deflate, filtered rows, no interlace
  const uint8_t format[5] = {8, uint8_t(opaque ? 2 : 6), 0, 0, 0};
  std::memcpy(header + 8, format, 5);
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  bool ok = std::fwrite(kSignature, 1, 8, file) == 8 && PutChunk(file, "IHDR", header, sizeof header);

  z_stream z{};
  if (ok && deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
    std::fclose(file);
    Debug::LogError(fmt::format("Cannot write {}: out of memory", path));
    return false;
  }
  std::vector<uint8_t> raw(rowBytes), above(rowBytes), line(rowBytes + 1), out(size_t(1) << 16);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  // Deflates `size` bytes (the end of the stream when `finish`), writing each full output buffer
  // as a chunk; zlib takes the input into its window, so the row can be reused when it returns.
  auto deflate = [&](uint8_t* data, size_t size, bool finish) {
    z.next_in = data;
    z.avail_in = static_cast<uInt>(size);
    for (;;) {
      const int result = ::deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH);
      if (result == Z_STREAM_ERROR) return false;
      const bool full = z.avail_out == 0, done = finish && result == Z_STREAM_END;
      if (full || done) {
        if (!PutChunk(file, "IDAT", out.data(), out.size() - z.avail_out)) return false;
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
      }
      if (done || (!finish && z.avail_in == 0 && !full)) return true;
    }
  };
  for (int row = 0; ok && row < height; ++row) {
    readRow(row, raw.data());
    line[0] = row > 0 ? 2 : 0;  // "Up", or none for the first row
    for (size_t i = 0; i < rowBytes; ++i) line[i + 1] = static_cast<uint8_t>(raw[i] - (row > 0 ? above[i] : 0));
    raw.swap(above);
    ok = deflate(line.data(), line.size(), false);
  }
  ok = ok && deflate(nullptr, 0, true);
  deflateEnd(&z);
  ok = ok && PutChunk(file, "IEND", nullptr, 0);
  ok = std::fclose(file) == 0 && ok;
  if (!ok) Debug::LogError(fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
  return ok;
}

bool Texture2D::SavePng(const std::string& path) const {
  // An opaque picture (every screenshot) is written without its alpha: a quarter less to deflate.
  Painted();
  const bool opaque = std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
  return WritePng(path, width_, height_, opaque, [&](int row, uint8_t* out) {
    const Color32* src = &pixels_[static_cast<size_t>(height_ - 1 - row) * static_cast<size_t>(width_)];
    if (!opaque) {
      std::memcpy(out, src, static_cast<size_t>(width_) * 4);
      return;
    }
    for (int x = 0; x < width_; ++x, out += 3) {
      out[0] = src[x].r;
      out[1] = src[x].g;
      out[2] = src[x].b;
    }
  });
}

namespace {
float CatmullRom(float x) {
  x = std::fabs(x);
  if (x < 1.0f) return 1.5f * x * x * x - 2.5f * x * x + 1.0f;
  if (x < 2.0f) return -0.5f * x * x * x + 2.5f * x * x - 4.0f * x + 2.0f;
  return 0.0f;
}

// For each output pixel of one axis: the first source pixel and `taps` weights from there on. The
// count is the same for every pixel of the axis (zeros where a pixel's filter reaches less far,
// its first pixel moved back at the far edge so that every tap is inside), so that the loops
// over them run alike for every pixel, without bounds to check.
struct Taps {
  std::vector<int> first;
  std::vector<float> weights;  // `taps` a pixel, in order
  int taps = 1;
};

Taps MakeTaps(int from, int to) {
  const float scale = static_cast<float>(from) / static_cast<float>(to);
  const float widen = std::max(scale, 1.0f);
  const float support = 2.0f * widen;
  const int stride = static_cast<int>(std::ceil(support)) * 2 + 1;
  // Each pixel's reach and weights first, normalised to add up to one over the taps inside the
  // source...
  std::vector<int> lo(static_cast<size_t>(to)), count(static_cast<size_t>(to));
  std::vector<float> reach(size_t(to) * size_t(stride));
  Taps t;
  for (int i = 0; i < to; ++i) {
    const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
    int first = std::max(0, static_cast<int>(std::ceil(centre - support)));
    int last = std::min(from - 1, static_cast<int>(std::floor(centre + support)));
    last = std::min(last, first + stride - 1);
    float sum = 0;
    float* w = &reach[size_t(i) * size_t(stride)];
    for (int s = first; s <= last; ++s) sum += w[s - first] = CatmullRom((static_cast<float>(s) - centre) / widen);
    if (std::fabs(sum) > 1e-6f)
      for (int s = first; s <= last; ++s) w[s - first] /= sum;
    // Only zeros at the far end are left out: the first taps must only move on from pixel to
    // pixel, as the rows kept by Resized do.
    while (last >= first && w[last - first] == 0.0f) --last;
    lo[size_t(i)] = first;
    count[size_t(i)] = std::max(last - first + 1, 0);
    t.taps = std::max(t.taps, count[size_t(i)]);
  }
  // ...then laid out `taps` a pixel.
  t.first.resize(size_t(to));
  t.weights.assign(size_t(to) * size_t(t.taps), 0.0f);
  for (int i = 0; i < to; ++i) {
    const int first = std::min(lo[size_t(i)], from - t.taps);
    t.first[size_t(i)] = first;
    std::copy_n(&reach[size_t(i) * size_t(stride)], count[size_t(i)],
                t.weights.data() + size_t(i) * size_t(t.taps) + size_t(lo[size_t(i)] - first));
  }
  return t;
}

// The four channels of a pixel in one vector register, so that each tap is one multiply and
// one add for all four (GCC's vector types: SSE on x86-64, plain code elsewhere). Pictures'
// bytes go in and out through SSE2 where the build has it, through plain code elsewhere.
using Pixel = float __attribute__((vector_size(16)));

// A source pixel premultiplied by its alpha, so that the colour of clear pixels never bleeds in.
Pixel Premultiplied(Color32 c) {
  const float a = static_cast<float>(c.a) * (1.0f / 255.0f);
#if defined(__SSE2__)
  uint32_t bits;
  std::memcpy(&bits, &c, 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), zero), zero);
  return Pixel(_mm_cvtepi32_ps(wide)) * Pixel{a, a, a, 1.0f};
#else
  return Pixel{float(c.r), float(c.g), float(c.b), float(c.a)} * Pixel{a, a, a, 1.0f};
#endif
}

// Back to straight colours, halves rounded up; none of the colour where less than half a level
// of alpha is left.
Color32 Straight(const float* p) {
  const float a = std::clamp(p[3], 0.0f, 255.0f);
  const float toStraight = a > 0.5f ? 255.0f / a : 0.0f;
  auto channel = [toStraight](float v) { return static_cast<uint8_t>(std::clamp(v * toStraight + 0.5f, 0.0f, 255.0f)); };
  return {channel(p[0]), channel(p[1]), channel(p[2]), static_cast<uint8_t>(a + 0.5f)};
}

// Straight over a row of premultiplied pixels (four floats each). With SSE2, four pixels at a
// time are turned into channel vectors, so that one division serves four alphas, and the
// saturating packs to bytes do the clamping: the same IEEE operations as Straight, so the two
// agree to the bit.
void StraightRow(const float* from, Color32* to, size_t count) {
  size_t x = 0;
#if defined(__SSE2__)
  const __m128 half = _mm_set1_ps(0.5f), top = _mm_set1_ps(255.0f);
  for (; x + 4 <= count; x += 4) {
    __m128 r = _mm_loadu_ps(from + 4 * x), g = _mm_loadu_ps(from + 4 * x + 4), b = _mm_loadu_ps(from + 4 * x + 8),
           a = _mm_loadu_ps(from + 4 * x + 12);
    _MM_TRANSPOSE4_PS(r, g, b, a);
    a = _mm_min_ps(_mm_max_ps(a, _mm_setzero_ps()), top);
    const __m128 toStraight = _mm_and_ps(_mm_cmpgt_ps(a, half), _mm_div_ps(top, a));
    auto level = [&](__m128 v) { return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, toStraight), half)); };
    // R0-3 B0-3 G0-3 A0-3, then interleaved a byte and two bytes at a time into R G B A pixels.
    const __m128i planes = _mm_packus_epi16(_mm_packs_epi32(level(r), level(b)),
                                            _mm_packs_epi32(level(g), _mm_cvttps_epi32(_mm_add_ps(a, half))));
    const __m128i pairs = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_unpacklo_epi16(pairs, _mm_srli_si128(pairs, 8)));
  }
#endif
  for (; x < count; ++x) to[x] = Straight(from + 4 * x);
}

// Calls `f.template operator()<N>()` with N the count for the counts up to 8, so that loops
// over that many taps are unrolled, and with N = 0 (the count read at run time) beyond.
template <class F>
void WithCount(size_t count, F&& f) {
  switch (count) {
    case 1: return f.template operator()<1>();
    case 2: return f.template operator()<2>();
    case 3: return f.template operator()<3>();
    case 4: return f.template operator()<4>();
    case 5: return f.template operator()<5>();
    case 6: return f.template operator()<6>();
    case 7: return f.template operator()<7>();
    case 8: return f.template operator()<8>();
    default: return f.template operator()<0>();
  }
}

// One premultiplied row filtered across into `to` (four floats a pixel).
template <size_t Count>
void FilterAcross(const Pixel* line, const Taps& tx, float* to, size_t width) {
  const size_t taps = Count ? Count : size_t(tx.taps);
  const float* w = tx.weights.data();
  for (size_t x = 0; x < width; ++x, w += taps) {
    const Pixel* p = line + tx.first[x];
    Pixel acc = p[0] * w[0];
    for (size_t k = 1; k < taps; ++k) acc += p[k] * w[k];
    std::memcpy(to + x * 4, &acc, sizeof acc);
  }
}

// One output row summed down from the `rows` rows of `ring` (each `across` floats) from row
// `first` on, in order, into `sum`.
template <size_t Count>
void SumDown(const float* ring, size_t rows, size_t first, size_t across, const float* w, float* sum) {
  if constexpr (Count > 0) {
    const float* row[Count];
    for (size_t k = 0; k < Count; ++k) row[k] = ring + (first + k) % Count * across;
    for (size_t i = 0; i < across; ++i) {
      float acc = row[0][i] * w[0];
      for (size_t k = 1; k < Count; ++k) acc += row[k][i] * w[k];
      sum[i] = acc;
    }
  } else {
    for (size_t k = 0; k < rows; ++k) {
      const float* row = ring + (first + k) % rows * across;
      if (k == 0)
        for (size_t i = 0; i < across; ++i) sum[i] = row[i] * w[0];
      else
        for (size_t i = 0; i < across; ++i) sum[i] += row[i] * w[k];
    }
  }
}
}  // namespace

// Rows of four floats a pixel: each source row premultiplied as it is first needed and filtered
// across into a ring of as many rows as the vertical filter reaches (the output rows' taps only
// move down), each output row summed from the ring's rows whole, then turned back into straight
// colours. Nothing the size of the picture is made but the result. The taps' counts are fixed
// for each axis, so the loops over them are unrolled for the usual counts and the compiler keeps
// them in vector registers; the same operations in the same order as a plain float filter.
std::shared_ptr<Texture2D> Texture2D::Resized(int width, int height) const {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto out = Create(width, height);
  out->name = name;
  out->filterMode = filterMode;
  const std::vector<Color32>& src = Painted();
  const Taps tx = MakeTaps(width_, width), ty = MakeTaps(height_, height);
  const size_t across = size_t(width) * 4, ring = size_t(ty.taps);
  std::vector<Pixel> line(static_cast<size_t>(width_));
  std::vector<float> filtered(ring * across), sum(across);
  int made = 0;  // source rows filtered so far; the last `ring` of them are kept
  for (int y = 0; y < height; ++y) {
    const int first = ty.first[size_t(y)];
    for (made = std::max(made, first); made < first + ty.taps; ++made) {
      const Color32* from = &src[size_t(made) * size_t(width_)];
      for (int x = 0; x < width_; ++x) line[size_t(x)] = Premultiplied(from[x]);
      float* to = &filtered[size_t(made) % ring * across];
      WithCount(size_t(tx.taps), [&]<size_t N>() { FilterAcross<N>(line.data(), tx, to, size_t(width)); });
    }
    const float* w = &ty.weights[size_t(y) * ring];
    WithCount(ring, [&]<size_t N>() { SumDown<N>(filtered.data(), ring, size_t(first), across, w, sum.data()); });
    StraightRow(sum.data(), &out->pixels_[size_t(y) * size_t(width)], size_t(width));
  }
  return out;
}
