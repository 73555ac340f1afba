#pragma once
// The spectrum of a stretch of sound, as an audio source reports its own: `binCount` bins spread
// evenly from 0 to half the sample rate, read from the latest 2 x `binCount` samples through a
// Blackman-Harris window. Each bin holds a magnitude scaled so that a pure tone of amplitude A
// (a peak of A, an RMS of A / sqrt 2) reads about A at its bin; broadband noise of RMS r spreads
// over the bins at about r / 16 each with 1024 bins. `binCount` is a power of two.

#include <span>

namespace FrequencyBins {
/// Fills `bins` from `samples` (2 x bins.size() of them, oldest first).
void BlackmanHarris(std::span<const float> samples, std::span<float> bins);
}  // namespace FrequencyBins
