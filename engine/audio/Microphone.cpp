/*
 * Keeps one recording at a time in a ring of samples that either SDL's capture callback or Feed
 * fills, both through Write. Start sizes the ring and picks the source from the mode set by
 * UseCaptureDevices, and End stops it. Readers take the device lock when a device is open, because
 * the callback runs on another thread.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace {
constexpr const char* kScriptedDevice = "Scripted microphone";

// The callback touches ring, write, full and loop, so the main thread changes these only while no
// device is open.
struct State {
  bool real = false;
  bool recording = false;
  bool loop = true;
  int frequency = 44100;
  std::vector<float> ring;
  size_t write = 0;
  bool full = false;  // a non-looping ring stops at its end
  SDL_AudioDeviceID device = 0;
  uint32_t noise = 0x9e3779b9u;  // the feeder's own generator: the game's random streams stay untouched
  double phase = 0;
  float scriptedLevel = -160;
  float scriptedTone = 0;
  bool scriptedPresent = true;
};

State& S() {
  static State state;
  return state;
}

// Samples beyond the end wrap to the start when looping and are dropped otherwise. A full
// non-looping ring leaves write at 0, which GetLatest correctly reads as just past the last
// sample.
void Write(const float* samples, size_t count) {
  State& s = S();
  for (size_t i = 0; i < count && !s.ring.empty(); ++i) {
    if (s.full) return;
    s.ring[s.write] = samples[i];
    if (++s.write == s.ring.size()) {
      s.write = 0;
      if (!s.loop) s.full = true;
    }
  }
}

void SDLCALL Captured(void*, Uint8* stream, int bytes) {
  Write(reinterpret_cast<const float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

float NextNoise() {  // uniform in [-1, 1)
  uint32_t& x = S().noise;
  // A xorshift step: a nonzero state never becomes zero, where it would stick, so the seed must
  // not be 0.
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return static_cast<float>(x) / 2147483648.0f - 1.0f;
}
}  // namespace

std::vector<std::string> Microphone::devices() {
  if (!S().real) return S().scriptedPresent ? std::vector<std::string>{kScriptedDevice} : std::vector<std::string>{};
  std::vector<std::string> names;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
  for (int i = 0, n = SDL_GetNumAudioDevices(1); i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  // SDL counts subsystem starts, so this releases only the start made above and a running capture
  // keeps its own.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return names;
}

void Microphone::UseCaptureDevices(bool real) {
  End();
  S().real = real;
}

bool Microphone::Start(const std::string& device, bool loop, int seconds, int frequency) {
  // Closing the old device first ensures no callback is writing the ring while it is replaced.
  End();
  State& s = S();
  s.frequency = std::max(frequency, 1);
  s.loop = loop;
  s.ring.assign(static_cast<size_t>(std::max(seconds, 1)) * static_cast<size_t>(s.frequency), 0.0f);
  s.write = 0;
  s.full = false;
  if (s.real) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Debug::LogError(fmt::format("Cannot open the microphone: {}", SDL_GetError()));
      return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = s.frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Captured;
    // With 0 as the last argument SDL allows no format changes and converts instead, so the
    // callback gets mono floats at the requested rate and `have` needs no reading.
    s.device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (!s.device) {
      Debug::LogError(fmt::format("Cannot open the microphone: {}", SDL_GetError()));
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // SDL opens devices paused; the callback starts running from here, with the ring ready.
    SDL_PauseAudioDevice(s.device, 0);
  }
  s.recording = true;
  if (World::TryCurrent()) AudioSystem::Current();  // it feeds the scripted device each frame
  return true;
}

void Microphone::End() {
  State& s = S();
  if (s.device) {
    SDL_CloseAudioDevice(s.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = 0;
  }
  // The ring and write position stay, so GetLatest still returns the last sound after recording
  // ends.
  s.recording = false;
}

bool Microphone::IsRecording() { return S().recording; }
int Microphone::frequency() { return S().frequency; }

int Microphone::GetPosition() {
  State& s = S();
  if (s.device) SDL_LockAudioDevice(s.device);
  int at = static_cast<int>(s.write);
  if (s.device) SDL_UnlockAudioDevice(s.device);
  return at;
}

void Microphone::GetLatest(float* out, int count) {
  State& s = S();
  std::fill(out, out + std::max(count, 0), 0.0f);
  if (s.ring.empty() || count <= 0) return;
  if (s.device) SDL_LockAudioDevice(s.device);
  const size_t n = s.ring.size();
  const size_t take = std::min(static_cast<size_t>(count), n);
  // Right-aligns the samples in `out`, so a request larger than the ring keeps its leading zeros.
  // With n = 8, write = 2 and count = 3 it reads slots 7, 0 and 1; adding n keeps the unsigned
  // subtraction from wrapping.
  for (size_t i = 0; i < take; ++i) out[static_cast<size_t>(count) - take + i] = s.ring[(s.write + n - take + i) % n];
  if (s.device) SDL_UnlockAudioDevice(s.device);
}

void Microphone::Feed(float decibels, float frameSeconds, float toneHz) {
  State& s = S();
  if (!s.recording || s.real) return;
  const size_t count = static_cast<size_t>(std::lround(frameSeconds * static_cast<float>(s.frequency)));
  // Converts decibels to amplitude: -20 gives an RMS of 0.1.
  const float rms = decibels <= -160.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
  std::vector<float> samples(count);
  for (float& v : samples) {
    if (toneHz > 0) {
      // A sine's peak is sqrt 2 times its RMS, so an RMS of 0.1 peaks at about 0.141.
      v = rms * Mathf::Sqrt(2.0f) * static_cast<float>(std::sin(s.phase));
      // The phase carries over between frames so the tone has no jump at their borders; the wrap
      // keeps it small and precise.
      s.phase = std::fmod(s.phase + 2.0 * M_PI * toneHz / s.frequency, 2.0 * M_PI);
    } else {
      v = rms * Mathf::Sqrt(3.0f) * NextNoise();  // a uniform spread of RMS 1/sqrt(3)
    }
    v = std::clamp(v, -1.0f, 1.0f);
  }
  Write(samples.data(), samples.size());
}

void Microphone::SetScriptedLevel(float decibels, float toneHz) {
  S().scriptedLevel = decibels;
  S().scriptedTone = toneHz;
  S().scriptedPresent = true;
}
float Microphone::scriptedLevel() { return S().scriptedLevel; }
float Microphone::scriptedTone() { return S().scriptedTone; }
void Microphone::SetScriptedPresent(bool present) { S().scriptedPresent = present; }
