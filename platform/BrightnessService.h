#pragma once
// The screen brightness, as a whole number from kMinBrightness (dimmest) to kMaxBrightness, the
// scale of the phone's brightness setting; the levels' authored thresholds use this scale.
// Main thread only.

#include <vector>

class BrightnessService {
 public:
  static constexpr int kMinBrightness = 1;
  static constexpr int kMaxBrightness = 255;

  virtual ~BrightnessService() = default;
  virtual int GetBrightness() const = 0;
  /// True when the brightness was set; a value outside the scale is refused and changes nothing.
  bool SetBrightness(int brightness);

 protected:
  /// Called with a value on the scale only.
  virtual void ApplyBrightness(int brightness) = 0;
};

/// The desktop stand-in: the brightness lives in memory and each change is logged.
class DesktopBrightness : public BrightnessService {
 public:
  explicit DesktopBrightness(int brightness = 128) : brightness_(brightness) {}
  int GetBrightness() const override { return brightness_; }

 protected:
  void ApplyBrightness(int brightness) override;

 private:
  int brightness_;
};

/// The test stand-in: keeps the brightness and records every accepted SetBrightness.
class RecordingBrightness : public BrightnessService {
 public:
  explicit RecordingBrightness(int brightness = 128) : brightness_(brightness) {}
  int GetBrightness() const override { return brightness_; }

  std::vector<int> sets;

 protected:
  void ApplyBrightness(int brightness) override {
    brightness_ = brightness;
    sets.push_back(brightness);
  }

 private:
  int brightness_;
};
