/*
 * Runs in two phases: routines that obtain the permission and open the capture, then an analysis
 * in every `Update` once `_processing` is set. `_stage` remembers how far the first phase got, so
 * that enabling the detector again resumes at the right step, while `_recording` marks a capture
 * that this detector has to end. Each analysed frame turns the latest samples into a level in dB
 * and a pitch in Hz, and both must pass their thresholds for the frame to count as blowing. Each
 * path on which listening cannot begin ends in `OfferSkip`.
 */
#include "minigames/MicroBlow/MicroBlowDetector.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/audio/FrequencyBins.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/PermissionManager.h"
#include "game/GameController.h"
#include "screens/GameWindow.h"
#include "screens/WindowManager.h"

namespace {
constexpr int kRecordFrequency = 44410;  // as the phone game records; the pitch scale assumes 48000
constexpr float kFirstSamplesTimeout = 2;  // real seconds a silent capture device is given

const char* ResultName(PermissionResult result) {
  switch (result) {
    case PermissionResult::Granted: return "Granted";
    case PermissionResult::ShouldAsk: return "ShouldAsk";
    default: return "Denied";
  }
}
}  // namespace

// Checks the sample count before the routine starts, because the buffers and the bin width are
// derived from it. The range is tested first, so a negative count never reaches the unsigned cast.
// A count of 1000 lies in the range but has several bits set, so it becomes 1024.
void MicroBlowDetector::Start() {
  if (sampleCount < 64 || sampleCount > 8192 || !std::has_single_bit(static_cast<unsigned>(sampleCount))) {
    Debug::LogError(fmt::format("MicroBlowDetector '{}': sampleCount {} is not a power of two from 64 to 8192; 1024 is used",
                                gameObject()->name, sampleCount));
    // Replaced only after the message, which therefore shows the authored value.
    sampleCount = 1024;
  }
  _routine = StartRoutine(AskAndListen());
}

// Does nothing while the stage is Waiting, as on an enable that comes before `Start`, or Refused.
// A capture that failed to open leaves the stage at Listening with `_recording` false, so the next
// enable tries the microphone again.
void MicroBlowDetector::OnEnable() {
  // Back from a disable: the capture it stopped, or the request its object's deactivation ended.
  if (_stage == Stage::Listening && !_recording) _routine = StartRoutine(StartMicrophone());
  if (_stage == Stage::Asking && !_routine.running()) _routine = StartRoutine(AskAndListen());
}

void MicroBlowDetector::OnDisable() { StopMicrophone(); }
void MicroBlowDetector::OnDestroy() { StopMicrophone(); }

Routine MicroBlowDetector::AskAndListen() {
  _processing = false;
  _stage = Stage::Asking;
  GameController* controller = GameController::instance.get();
  Ref<PermissionManager> manager = controller ? controller->permissionManager : Ref<PermissionManager>();
  if (PermissionManager* m = manager.get()) co_await m->RequestPermission(Permission::Microphone);
  // The reference is tested again after the wait. With no controller or no manager the answer
  // counts as Denied, which leads to the skip.
  const PermissionResult result =
      manager.get() ? manager->CheckPermission(Permission::Microphone) : PermissionResult::Denied;
  if (TextLabel* label = debugText.get()) label->SetText(ResultName(result));
  if (result != PermissionResult::Granted) {
    _stage = Stage::Refused;
    OfferSkip();
    co_return;
  }
  // Set before the capture opens, so that a later enable restarts only the microphone and does not
  // ask for the permission again.
  _stage = Stage::Listening;
  co_await StartMicrophone();
}

Routine MicroBlowDetector::StartMicrophone() {
  // Sized on each start, since the analysis reads by `sampleCount` without checking the sizes. The
  // spectrum needs twice as many samples as it has bins: 2048 samples for 1024 bins.
  _samples.assign(static_cast<size_t>(sampleCount), 0.0f);
  _spectrum.assign(static_cast<size_t>(sampleCount), 0.0f);
  _window.assign(2 * static_cast<size_t>(sampleCount), 0.0f);
  // Pitches from an earlier capture must not count in the new average.
  _pitchValues.clear();
  Debug::Log("Available microphones");
  const std::vector<std::string> devices = Microphone::devices();
  for (const std::string& name : devices) Debug::Log("Microphone: " + name);
  if (devices.empty()) {
    Debug::LogError("Failed to find microphones");
    OfferSkip();  // as for a refused permission: the level cannot be played here
    co_return;
  }
  Debug::Log("Using microphone " + devices.front());
  if (!Microphone::Start(devices.front(), true, 1, kRecordFrequency)) {
    OfferSkip();  // the device would not open (logged)
    co_return;
  }
  // Set before the wait below, so that a disable during the wait also ends the capture.
  _recording = true;
  const float since = Time::realtimeSinceStartup;
  auto delivered = [since] {
    return Microphone::GetPosition() > 0 || Time::realtimeSinceStartup - since > kFirstSamplesTimeout;
  };
  // Waits for the first samples or the timeout, whichever comes first; the position is then read
  // again to tell the two apart. Real time is used, so the limit does not depend on the game's
  // time scale.
  co_await Until{delivered};
  if (Microphone::GetPosition() == 0) {
    Debug::LogError("The microphone delivers no sound");
    StopMicrophone();
    OfferSkip();
    co_return;
  }
  _processing = true;
}

// `_recording` makes repeated calls harmless: a disable followed by a destroy ends the capture
// once, and a detector that never opened the device does not end it.
void MicroBlowDetector::StopMicrophone() {
  _processing = false;
  if (!_recording) return;
  _recording = false;
  Microphone::End();
}

void MicroBlowDetector::OfferSkip() {
  if (_skipOffered) return;
  _skipOffered = true;
  if (GameWindow* window = WindowManager::GetWindowInstance<GameWindow>()) window->OnButtonSkipClicked();
}

void MicroBlowDetector::Update() {
  if (_processing) Analyse();
}

// The order matters: the frame's loudness and pitch must be measured before they enter the
// smoothed level and the history that the test reads.
void MicroBlowDetector::Analyse() {
  MeasureLoudness();
  MeasurePitch();
  // Dropping before adding keeps at most `recordedLength` + 1 pitches: with 50, a history of 51
  // loses its oldest and is back at 51 after the push.
  if (static_cast<int>(_pitchValues.size()) > recordedLength) _pitchValues.pop_front();
  _pitchValues.push_back(_pitchValue);
  // Exponential smoothing, one step a frame. With `alpha` 0.05, a level of -40 dB and steady
  // frames of 0 dB give -38, then -36.1, and pass -30 on the sixth frame, so a single loud frame
  // is not enough.
  lowPassResults = (1 - alpha) * lowPassResults + alpha * _dbVolume;
  if (lowPassResults > lowPassThreshold && AveragePitch() > avgPitchThreshold)
    ++blowingTime;
  else
    blowingTime = 0;
  // One quiet or low frame resets the count. With `requiredBlowingTime` 2, the third frame in a
  // row completes.
  if (blowingTime > requiredBlowingTime) SetComplete();
}

void MicroBlowDetector::MeasureLoudness() {
  Microphone::GetLatest(_samples.data(), sampleCount);
  float sum = 0;
  for (float s : _samples) sum += s * s;
  _rmsVolume = std::sqrt(sum / static_cast<float>(sampleCount));
  // With a reference of 0.1, an RMS of 0.1 gives 0 dB and 0.01 gives -20 dB. Silence takes the
  // floor directly: the logarithm of zero is minus infinity, which the smoothed level could never
  // recover from.
  _dbVolume = _rmsVolume > 0 ? 20 * std::log10(_rmsVolume / rmsRefValue) : -static_cast<float>(clamp);
  _dbVolume = std::max(_dbVolume, -static_cast<float>(clamp));
}

void MicroBlowDetector::MeasurePitch() {
  Microphone::GetLatest(_window.data(), 2 * sampleCount);
  FrequencyBins::BlackmanHarris(_window, _spectrum);
  int k = 0;
  float best = 0;
  // Finds the strongest bin above the threshold. If there is none, `k` stays 0 and the pitch is 0
  // Hz, which pulls the average down.
  for (int i = 0; i < sampleCount; ++i)
    if (_spectrum[i] > pitchThreshold && _spectrum[i] > best) {
      best = _spectrum[i];
      k = i;
    }
  float refined = static_cast<float>(k);
  // Shifts the peak towards its stronger neighbour, so both neighbours must exist. `k` above 0
  // also means that its bin is greater than zero, so the divisions are defined. Neighbours at 0.8
  // and 0.4 of the peak shift it by 0.5 * (0.64 - 0.16) = 0.24 bins.
  if (k > 0 && k < sampleCount - 1) {
    const float above = _spectrum[k + 1] / _spectrum[k], below = _spectrum[k - 1] / _spectrum[k];
    refined += 0.5f * (above * above - below * below);
  }
  // The bins span 0 to 24000 Hz. With 1024 of them each is 23.4375 Hz wide, so a refined peak of
  // 20.24 reads as about 474 Hz.
  _pitchValue = refined * 24000 / static_cast<float>(sampleCount);
}

float MicroBlowDetector::AveragePitch() const {
  // Avoids 0 / 0, whose NaN would fail every comparison. `Analyse` adds a pitch before it asks, so
  // this serves callers that come earlier.
  if (_pitchValues.empty()) return 0;
  return std::accumulate(_pitchValues.begin(), _pitchValues.end(), 0.0f) / static_cast<float>(_pitchValues.size());
}

void MicroBlowDetector::Describe(Fields<MicroBlowDetector> f) {
  BaseTrigger::Describe(f);
  f("frequency", &MicroBlowDetector::frequency);
  f("sampleCount", &MicroBlowDetector::sampleCount);
  f("rmsRefValue", &MicroBlowDetector::rmsRefValue);
  f("pitchThreshold", &MicroBlowDetector::pitchThreshold);
  f("alpha", &MicroBlowDetector::alpha);
  f("recordedLength", &MicroBlowDetector::recordedLength);
  f("requiredBlowingTime", &MicroBlowDetector::requiredBlowingTime);
  f("clamp", &MicroBlowDetector::clamp);
  f("lowPassThreshold", &MicroBlowDetector::lowPassThreshold);
  f("avgPitchThreshold", &MicroBlowDetector::avgPitchThreshold);
  f("debugText", &MicroBlowDetector::debugText);
  f("blowingTime", &MicroBlowDetector::blowingTime);
  f("lowPassResults", &MicroBlowDetector::lowPassResults);
}
