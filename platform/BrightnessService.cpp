/*
 * SetBrightness checks the scale once for every implementation; the desktop one ignores an
 * unchanged value, so repeated calls do not fill the log.
 */
#include "platform/BrightnessService.h"

#include "engine/core/Debug.h"

bool BrightnessService::SetBrightness(int brightness) {
  if (brightness < kMinBrightness || brightness > kMaxBrightness) return false;
  ApplyBrightness(brightness);
  return true;
}

void DesktopBrightness::ApplyBrightness(int brightness) {
  if (brightness == brightness_) return;
  brightness_ = brightness;
  Debug::LogFormat("Screen brightness {}/{}", brightness_, kMaxBrightness);
}
