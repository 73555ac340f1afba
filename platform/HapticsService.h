#pragma once
// Haptic feedback: a vibration of a duration at an amplitude (the phone's one-shot vibration) and
// an impact of a style (the other phone platform's impact feedback). A device plays what it can;
// a call outside the ranges plays nothing, and the first such call is logged (a bad setting would
// otherwise log on every pulse). Main thread only.

#include <string_view>
#include <vector>

enum class ImpactStyle { Light, Medium, Heavy, Rigid, Soft };

std::string_view ImpactStyleName(ImpactStyle style);

class HapticsService {
 public:
  /// The device's own strength, in place of an amplitude.
  static constexpr int kDefaultAmplitude = -1;
  static constexpr int kMaxAmplitude = 255;

  virtual ~HapticsService() = default;
  /// durationMs > 0; amplitude 1..kMaxAmplitude or kDefaultAmplitude.
  void Vibrate(int durationMs, int amplitude = kDefaultAmplitude);
  void Impact(ImpactStyle style);

 protected:
  virtual void PlayVibration(int durationMs, int amplitude) = 0;
  virtual void PlayImpact(ImpactStyle style) = 0;

 private:
  bool refusalLogged_ = false;
};

/// The desktop stand-in: a desktop cannot vibrate, so every pulse is one log line.
class DesktopHaptics : public HapticsService {
 protected:
  void PlayVibration(int durationMs, int amplitude) override;
  void PlayImpact(ImpactStyle style) override;
};

/// The test stand-in: records every accepted pulse in call order.
class RecordingHaptics : public HapticsService {
 public:
  struct Pulse {
    enum Kind { Vibration, Impact } kind;
    int durationMs = 0;  // vibrations only
    int amplitude = 0;   // vibrations only
    ImpactStyle style = ImpactStyle::Light;  // impacts only
    friend bool operator==(const Pulse&, const Pulse&) = default;
  };
  std::vector<Pulse> pulses;

 protected:
  void PlayVibration(int durationMs, int amplitude) override {
    pulses.push_back({Pulse::Vibration, durationMs, amplitude});
  }
  void PlayImpact(ImpactStyle style) override { pulses.push_back({Pulse::Impact, 0, 0, style}); }
};
