#pragma once
// The device's music-stream volume, in whole steps from 0 (muted) to GetMaxVolume() (15 on the
// phones we target). Setting clamps into that range, as the phone's audio service does, and shows
// no system volume panel. Main thread only.

#include <vector>

class VolumeService {
 public:
  static constexpr int kPhoneSteps = 15;

  virtual ~VolumeService() = default;
  virtual int GetMaxVolume() const = 0;
  virtual int GetVolume() const = 0;
  void SetVolume(int step);

  /// What the hardware volume buttons do: one step, clamped.
  void StepUp() { SetVolume(GetVolume() + 1); }
  void StepDown() { SetVolume(GetVolume() - 1); }

 protected:
  /// Called with a step in 0..GetMaxVolume() only.
  virtual void ApplyVolume(int step) = 0;
};

/// The desktop stand-in: the volume lives in memory (the desktop keys step it) and each change
/// is logged, since a desktop shows no volume panel.
class DesktopVolume : public VolumeService {
 public:
  explicit DesktopVolume(int volume = 8, int maxVolume = kPhoneSteps) : max_(maxVolume), volume_(volume) {}
  int GetMaxVolume() const override { return max_; }
  int GetVolume() const override { return volume_; }

 protected:
  void ApplyVolume(int step) override;

 private:
  int max_;
  int volume_;
};

/// The test stand-in: keeps the volume and records every SetVolume, after clamping.
class RecordingVolume : public VolumeService {
 public:
  explicit RecordingVolume(int volume = 8, int maxVolume = kPhoneSteps) : max_(maxVolume), volume_(volume) {}
  int GetMaxVolume() const override { return max_; }
  int GetVolume() const override { return volume_; }

  std::vector<int> sets;

 protected:
  void ApplyVolume(int step) override {
    volume_ = step;
    sets.push_back(step);
  }

 private:
  int max_;
  int volume_;
};
