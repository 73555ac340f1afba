/*
 * Passes questions about the device, the app and the screen brightness on to the platform's
 * services, and writes the answers to the log from one component's Start. The getters keep no
 * state, so each call asks the platform again. The two identifiers that belong to the other
 * platform never reach a service and yield an error text instead.
 */
#include "foundation/DeviceUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "foundation/Format.h"
#include "platform/Platform.h"

namespace Tarnwick::DeviceUtils {

std::string DeviceUtils::GetAndroidId() { return Platform::Device().DeviceUniqueIdentifier(); }
std::string DeviceUtils::GetPlayAdId() { return Platform::Device().AdvertisingId(); }
std::string DeviceUtils::GetModelName() { return Platform::Device().DeviceModel(); }
std::string DeviceUtils::GetManufacturer() { return Platform::Device().Manufacturer(); }
std::string DeviceUtils::GetSystemName() { return Platform::Device().SystemName(); }
std::string DeviceUtils::GetSystemVersion() { return Platform::Device().SystemVersion(); }
std::string DeviceUtils::GetAndroidApiLevel() { return Platform::Device().ApiLevel(); }
std::string DeviceUtils::GetAppName() { return Platform::Device().AppName(); }
std::string DeviceUtils::GetAppVersion() { return Platform::Device().AppVersion(); }
std::string DeviceUtils::GetAppLanguage() { return Platform::Device().SystemLanguage(); }
std::string DeviceUtils::GetNetworkCarrierName() { return Platform::Device().NetworkCarrierName(); }
int DeviceUtils::GetScreenBrightness() { return Platform::Brightness().GetBrightness(); }
bool DeviceUtils::SetScreenBrightness(int brightness) { return Platform::Brightness().SetBrightness(brightness); }
// Format puts the method name in place of {0}, giving "Error calling
// DeviceUtils.GetIdentifierForVendor(): unsupported platform". Callers receive this as an ordinary
// string, so a non-empty result does not mean there is an id.
std::string DeviceUtils::GetIdentifierForVendor() { return Format(UNSUPPORTED_PLATFORM, "GetIdentifierForVendor()"); }
std::string DeviceUtils::GetAdvertisingIdentifier() { return Format(UNSUPPORTED_PLATFORM, "GetAdvertisingIdentifier()"); }

}  // namespace Tarnwick::DeviceUtils

namespace {
/// An identifier as a log may show it: its last four characters only.
std::string Masked(const std::string& id) { return id.size() <= 4 ? std::string(id.size(), '*') : "****" + id.substr(id.size() - 4); }
}  // namespace

void UIScript::Start() {
  using Tarnwick::DeviceUtils::DeviceUtils;
  // Values go in as arguments, not as part of the format text, so braces in a device or app name
  // are printed as they are.
  auto log = [](const char* format, const std::string& value) { Debug::Log(Format(format, value)); };
  log("IDFV: {0}", DeviceUtils::GetIdentifierForVendor());
  log("IDFA: {0}", DeviceUtils::GetAdvertisingIdentifier());
  // Masked turns "0123456789" into "****6789"; an id of four characters or fewer becomes all
  // stars, one per character.
  log("Android ID: {0}", Masked(DeviceUtils::GetAndroidId()));
  log("Play AD ID: {0}", Masked(DeviceUtils::GetPlayAdId()));
  log("Model name: {0}", DeviceUtils::GetModelName());
  log("Manufacturer: {0}", DeviceUtils::GetManufacturer());
  log("System name: {0}", DeviceUtils::GetSystemName());
  log("System version: {0}", DeviceUtils::GetSystemVersion());
  log("Android API level: {0}", DeviceUtils::GetAndroidApiLevel());
  log("App name: {0}", DeviceUtils::GetAppName());
  log("App version: {0}", DeviceUtils::GetAppVersion());
  log("App language: {0}", DeviceUtils::GetAppLanguage());
  log("Network carrier: {0}", DeviceUtils::GetNetworkCarrierName());
  // Read before the change below, since the old brightness is not stored or restored afterwards.
  log("Screen brightness before modifying: {0}", std::to_string(DeviceUtils::GetScreenBrightness()));
  // A refused value gives false here, and the log then says "false" before the second reading.
  const bool set = DeviceUtils::SetScreenBrightness(Random::Range(1, 256));
  log("Set screen brightness: {0}", set ? "true" : "false");
  log("Screen brightness after modifying: {0}", std::to_string(DeviceUtils::GetScreenBrightness()));
}
