/*
 * Clamps requested steps and keeps the desktop's volume.
 */
#include "platform/VolumeService.h"

#include <algorithm>

#include "engine/core/Debug.h"

void VolumeService::SetVolume(int step) { ApplyVolume(std::clamp(step, 0, GetMaxVolume())); }

void DesktopVolume::ApplyVolume(int step) {
  // Stepping up at the maximum clamps to the same step and logs nothing.
  if (step == volume_) return;
  volume_ = step;
  Debug::LogFormat("Music volume {}/{}", volume_, max_);
}
