#pragma once
// Completes when the player blows into the microphone: the smoothed loudness above
// `lowPassThreshold` dB and the average dominant pitch above `avgPitchThreshold` Hz for more than
// `requiredBlowingTime` frames in a row. It first asks for the microphone permission through the
// level controller's permission manager; a player who refuses it, or a phone without a
// microphone, is offered the level's skip (once). The microphone records only while the
// detector is enabled: disabling it, or the level going, stops the capture, and enabling it
// again resumes it. Samples come from the capture ring (engine/audio/Microphone.h), 44410 a
// second, the latest 2 x `sampleCount` of them read each frame for the spectrum, the latest
// `sampleCount` for the loudness.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/BaseTrigger.h"

class MicroBlowDetector : public BaseTrigger {
 public:
  int frequency = 48000;  // not read
  int sampleCount = 1024;  // samples and spectrum bins a frame; a power of two from 64 to 8192
  float rmsRefValue = 0.1f;  // the RMS read as 0 dB
  float pitchThreshold = 0.02f;  // smallest spectrum value that can be the dominant bin
  float alpha = 0.05f;  // weight of the frame's loudness in the smoothed one
  int recordedLength = 50;  // pitches kept: one more than this
  int requiredBlowingTime = 2;  // frames beyond which blowing completes
  int clamp = 160;  // lowest loudness, -clamp dB
  float lowPassThreshold = -30;  // dB
  float avgPitchThreshold = 300;  // Hz
  Ref<TextLabel> debugText;  // when set, shows the permission answer
  float _rmsVolume = 0;
  float _dbVolume = 0;
  float _pitchValue = 0;  // Hz
  int blowingTime = 0;
  float lowPassResults = 0;  // dB
  std::vector<float> _samples;
  std::vector<float> _spectrum;
  std::deque<float> _pitchValues;  // oldest first

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// One frame of analysis: loudness, pitch, history, smoothing, then the blowing count.
  void Analyse();
  float AveragePitch() const;
  /// Whether the capture runs for this detector now.
  bool Listening() const { return _recording; }

  static void Describe(Fields<MicroBlowDetector> f);

 private:
  enum class Stage { Waiting, Asking, Listening, Refused };
  Routine AskAndListen();
  Routine StartMicrophone();
  void StopMicrophone();
  void OfferSkip();
  void MeasureLoudness();
  void MeasurePitch();

  Stage _stage = Stage::Waiting;
  bool _processing = false;
  bool _recording = false;
  bool _skipOffered = false;
  RoutineHandle _routine;
  std::vector<float> _window;  // the latest 2 x sampleCount samples, for the spectrum
};
