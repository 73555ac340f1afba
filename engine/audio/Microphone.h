#pragma once
// Microphone capture into a ring buffer of mono float samples (-1..1), written by the SDL capture
// device in a window, or, headless, by a scripted feeder: one frame's worth of samples at the
// scripted level is written each frame (Feed writes one frame at any level directly).
//
// Main thread only, except the capture device's own callback, which only ever writes the ring
// under the device lock.

#include <string>
#include <vector>

class Microphone {
 public:
  /// The scripted device headless; the machine's capture devices with a window.
  static std::vector<std::string> devices();
  /// Selects real capture devices (a window) or the scripted feeder (headless, tests: default).
  static void UseCaptureDevices(bool real);

  /// Records into a ring of `seconds` x `frequency` samples; "" is the first device. False (with
  /// one log line) when the device cannot be opened.
  static bool Start(const std::string& device, bool loop, int seconds, int frequency);
  static void End();
  static bool IsRecording();
  /// The sample index the next sample will be written at, in 0..ring size.
  static int GetPosition();
  static int frequency();
  /// Copies `count` samples ending just before the write position (the latest ones, oldest
  /// first); zeros for what has not been recorded yet.
  static void GetLatest(float* out, int count);

  /// Headless: one frame (`frameSeconds`) of sound at `decibels` relative to full scale (0 dB is
  /// an RMS of 1.0; -160 or below is silence). With `toneHz` above 0 the sound is that pure tone,
  /// else broadband noise, which is what blowing into a microphone gives.
  static void Feed(float decibels, float frameSeconds, float toneHz = 0);
  /// The level the script holds from its frame on ({"frame":F,"mic":DB}, with "tone":HZ a pure
  /// tone in place of noise); the audio system feeds it every frame while the scripted device
  /// records. Starts silent.
  static void SetScriptedLevel(float decibels, float toneHz = 0);
  static float scriptedLevel();
  static float scriptedTone();
  /// Headless: whether the scripted device is plugged in ({"mic":"none"} pulls it out; a level
  /// plugs it in again). Without it devices() lists nothing. Starts plugged in.
  static void SetScriptedPresent(bool present);
};
