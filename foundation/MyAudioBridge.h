#pragma once
// The device's music-stream volume as a fraction 0..1 of its maximum, for levels whose puzzle
// is the hardware volume buttons: InitVolume keeps the volume away from both ends (so either
// button changes it) and remembers it, ReturnOriginalVolume puts it back after a press. Over the
// platform's volume service. Main thread only.

class VolumeService;

class MyAudioBridge {
 public:
  static constexpr int STREAMMUSIC = 3;  // the music stream, the only one set
  static constexpr int FLAGSHOWUI = 1;   // not used: no system volume panel is shown
  static inline float _originalVolume = 0;
  /// True once the audio service has been reached (asked again on each use until then).
  static inline bool audioManager = false;

  /// Stream volume over the stream's maximum; 0 without an audio service.
  static float GetAudioVolume();
  /// Remembers the current fraction, brought into 0.1..0.9 (and the device set to it when it
  /// was outside).
  static void InitVolume();
  /// Sets the device back to the remembered fraction when it is off by more than 0.001.
  static void ReturnOriginalVolume();
  static bool GetKeyPressed() { return false; }

  /// Sets the music stream to `fraction` of its maximum, rounded to a whole step (ties to even).
  static void SetVolume(float fraction);

 private:
  static VolumeService* AudioManager();
};
