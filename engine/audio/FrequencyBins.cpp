/*
 * Measures a real signal's spectrum by windowing the samples, transforming them in place and
 * scaling the magnitudes of the lower half, since the upper half only mirrors it.
 */
#include "engine/audio/FrequencyBins.h"

#include <cassert>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace FrequencyBins {
namespace {
// In-place radix-2 transform; data.size() is a power of two.
void Transform(std::vector<std::complex<double>>& data) {
  const size_t n = data.size();
  // Puts the samples in bit-reversed order, which the butterflies below rely on; j counts with its
  // bits mirrored. With n = 8, i = 1 meets j = 4 and swaps, and i = 4 meets j = 1 and is skipped,
  // so no pair swaps back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const double angle = -2 * std::numbers::pi / static_cast<double>(length);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w(1);
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> a = data[start + k], b = data[start + k + length / 2] * w;
        data[start + k] = a + b;
        data[start + k + length / 2] = a - b;
        w *= step;
      }
    }
  }
}
}  // namespace

void BlackmanHarris(std::span<const float> samples, std::span<float> bins) {
  const size_t n = samples.size();
  assert(n == 2 * bins.size() && n > 0 && (n & (n - 1)) == 0);
  std::vector<std::complex<double>> data(n);
  double weight = 0;
  for (size_t i = 0; i < n; ++i) {
    const double x = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
    const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    data[i] = samples[i] * w;
    weight += w;
  }
  Transform(data);
  // A real tone splits evenly between bin k and its mirror n - k, hence the 2; dividing by the
  // window's sum undoes its attenuation.
  for (size_t k = 0; k < bins.size(); ++k) bins[k] = static_cast<float>(2 * std::abs(data[k]) / weight);
}
}  // namespace FrequencyBins
