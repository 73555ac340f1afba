#include "app/DeviceControls.h"

#include <fmt/format.h>

#include "engine/audio/Microphone.h"
#include "platform/AdsNetwork.h"

// Shown as the footer of the command-line help. The keys themselves are handled in DesktopInput,
// so a change there has to be repeated here by hand.
const char* const kDeviceKeysHelp =
    "Desktop keys standing in for the phone:\n"
    "  mouse            finger 0; hold Ctrl for a mirrored second finger (pinch, twist)\n"
    "  arrow keys       tilt the phone (held)\n"
    "  S                shake the phone (held)\n"
    "  = / -            music volume up / down one step\n"
    "  ] / [            screen brightness up / down\n"
    "  C                plug the charger in or pull it out\n"
    "  P                leave the app and come back (pause / resume)\n";

namespace {
// A whole number from lo to hi, read without narrowing first (4294967297 is not 1).
bool WholeNumberIn(const InputScript::Json& j, int64_t lo, int64_t hi) {
  // A number written with a fraction, such as 2.0, is stored as floating point and refused even
  // though its value is whole.
  if (!j.is_number_integer()) return false;
  if (j.is_number_unsigned()) return hi >= 0 && j.get<uint64_t>() <= static_cast<uint64_t>(hi);
  const int64_t v = j.get<int64_t>();
  return v >= lo && v <= hi;
}
}  // namespace

void DeviceControls::StepVolume(int steps) {
  VolumeService& volume = Platform::Volume();
  volume.SetVolume(volume.GetVolume() + steps);
}

void DeviceControls::StepBrightness(int amount) {
  BrightnessService& brightness = Platform::Brightness();
  // Clamped here, so stepping stops at the ends: 240 + 25 gives 255, and 20 - 25 gives 1, never 0.
  brightness.SetBrightness(std::clamp(brightness.GetBrightness() + amount, 1, 255));
}

// Reads the whole state, changes the status and writes it back, so the other battery fields keep
// their values.
void DeviceControls::SetBattery(BatteryStatus status) {
  BatteryState state = desktop_.battery.State();
  state.status = status;
  desktop_.battery.Override(state);
}

void DeviceControls::ToggleCharger() {
  BatteryStatus now = desktop_.battery.State().status;
  // Full counts as plugged in, so toggling from Charging or Full unplugs; any other status starts
  // charging.
  SetBattery(now == BatteryStatus::Charging || now == BatteryStatus::Full ? BatteryStatus::Discharging
                                                                           : BatteryStatus::Charging);
}

// Some handlers capture `this`, so this object must outlive the script's use of them.
void DeviceControls::RegisterScriptActions(InputScript& script) {
  script.On("volume", [this](const InputScript::Json& j, bool apply) -> std::string {
    // More steps than the scale has move it no further, so the count is bounded by the scale.
    if (!WholeNumberIn(j["volume"], -VolumeService::kPhoneSteps, VolumeService::kPhoneSteps))
      return fmt::format("\"volume\" is a whole number of steps from -{0} to {0}, like 1 or -2", VolumeService::kPhoneSteps);
    // The range check has already passed, so get<int> cannot narrow the value.
    if (apply) StepVolume(j["volume"].get<int>());
    return {};
  });
  script.On("brightness", [](const InputScript::Json& j, bool apply) -> std::string {
    if (!WholeNumberIn(j["brightness"], 1, 255))
      return "\"brightness\" is a whole number from 1 to 255";
    // Sets an absolute level, unlike the bracket keys, which add to the current one.
    if (apply) Platform::Brightness().SetBrightness(j["brightness"].get<int>());
    return {};
  });
  script.On("ad", [](const InputScript::Json& j, bool apply) -> std::string {
    // A value that is not a string takes the same path as an unknown word and gets the same
    // message.
    auto outcome = j["ad"].is_string() ? ParseAdOutcome(j["ad"].get<std::string>()) : std::nullopt;
    if (!outcome) return "\"ad\" is ready, not-ready, reward, close, fail-load or fail-show";
    if (apply) AdsNetwork::Current().Script(*outcome);
    return {};
  });
  script.On("mic", [](const InputScript::Json& j, bool apply) -> std::string {
    // Tested before the number check, because "none" is the one string accepted here.
    if (j["mic"] == "none") {
      if (apply) Microphone::SetScriptedPresent(false);
      return {};
    }
    if (!j["mic"].is_number()) return "\"mic\" is a level in dB, or none";
    // Presence is checked first: operator[] on a const JSON object requires the key to exist.
    const bool tone = j.contains("tone");
    if (tone && !(j["tone"].is_number() && j["tone"].get<float>() > 0)) return "\"tone\" is a pitch in Hz above 0";
    // A tone of 0 means none was given; a script cannot pass 0 itself, as the check above refuses
    // it.
    if (apply) Microphone::SetScriptedLevel(j["mic"].get<float>(), tone ? j["tone"].get<float>() : 0);
    return {};
  });
  script.On("permission", [this](const InputScript::Json& j, bool apply) -> std::string {
    if (j["permission"] != "Microphone") return "\"permission\" is Microphone";
    // A missing or non-text answer becomes "", which matches no branch and ends in the error
    // message.
    std::string answer = j.contains("answer") && j["answer"].is_string() ? j["answer"].get<std::string>() : "";
    PermissionAnswer reply;
    if (answer == "Granted")
      reply = PermissionAnswer::Granted;
    else if (answer == "ShouldAsk")
      reply = PermissionAnswer::AskAgain;
    else if (answer == "Denied")
      reply = PermissionAnswer::Denied;
    else
      return "\"answer\" is Granted, ShouldAsk or Denied";
    // `reply` is set on every path that reaches this line, since the last else returns.
    if (apply) desktop_.permissions.SetReply("android.permission.RECORD_AUDIO", reply);
    return {};
  });
  script.On("battery", [this](const InputScript::Json& j, bool apply) -> std::string {
    std::string s = j["battery"].is_string() ? j["battery"].get<std::string>() : "";
    BatteryStatus status;
    if (s == "charging")
      status = BatteryStatus::Charging;
    else if (s == "full")
      status = BatteryStatus::Full;
    else if (s == "discharging")
      status = BatteryStatus::Discharging;
    else
      return "\"battery\" is charging, full or discharging";
    // Goes through SetBattery, like the charger key, so only the status changes.
    if (apply) SetBattery(status);
    return {};
  });
}
