#include "foundation/MyAudioBridge.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "platform/Platform.h"

VolumeService* MyAudioBridge::AudioManager() {
  // The service is looked up on every use (the platform may replace it); only the first success
  // is announced. A stream without steps cannot be read.
  VolumeService& service = Platform::Volume();
  if (service.GetMaxVolume() <= 0) {
    Debug::Log("[AndroidNativeVolumeService] Could not read Audio Manager");
    audioManager = false;
    return nullptr;
  }
  if (!audioManager) {
    Debug::Log("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
    audioManager = true;
  }
  return &service;
}

float MyAudioBridge::GetAudioVolume() {
  const VolumeService* service = AudioManager();
  return service ? static_cast<float>(service->GetVolume()) / static_cast<float>(service->GetMaxVolume()) : 0.0f;
}

void MyAudioBridge::SetVolume(float fraction) {
  VolumeService* service = AudioManager();
  if (!service) return;
  // In float, as the phone computes it: 0.9 of 15 steps is exactly 13.5, which goes to 14.
  const float steps = fraction * static_cast<float>(service->GetMaxVolume());
  service->SetVolume(static_cast<int>(std::nearbyint(steps)));
}

void MyAudioBridge::InitVolume() {
  _originalVolume = GetAudioVolume();
  if (_originalVolume > 0.9f || _originalVolume < 0.1f) {
    _originalVolume = _originalVolume > 0.9f ? 0.9f : 0.1f;
    SetVolume(_originalVolume);
  }
}

void MyAudioBridge::ReturnOriginalVolume() {
  if (std::fabs(GetAudioVolume() - _originalVolume) > 0.001f) SetVolume(_originalVolume);
}
