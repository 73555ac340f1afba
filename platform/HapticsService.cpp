/*
 * Vibrate checks its numbers before calling the virtual PlayVibration, so an implementation gets
 * only values in range, while Impact passes its style straight on. The desktop implementation
 * turns both into log lines.
 */
#include "platform/HapticsService.h"

#include "engine/core/Debug.h"

std::string_view ImpactStyleName(ImpactStyle style) {
  switch (style) {
    case ImpactStyle::Light: return "light";
    case ImpactStyle::Medium: return "medium";
    case ImpactStyle::Heavy: return "heavy";
    case ImpactStyle::Rigid: return "rigid";
    case ImpactStyle::Soft: return "soft";
  }
  return "unknown";
}

void HapticsService::Vibrate(int durationMs, int amplitude) {
  // An amplitude of 0 or 256 is refused, not clamped; -1 passes only because it equals
  // kDefaultAmplitude.
  bool amplitudeOk = amplitude == kDefaultAmplitude || (amplitude >= 1 && amplitude <= kMaxAmplitude);
  if (durationMs <= 0 || !amplitudeOk) {
    if (!refusalLogged_)
      Debug::LogWarning(fmt::format("Vibration refused: {} ms at amplitude {}", durationMs, amplitude));
    // Never cleared, so one object warns at most once in its lifetime.
    refusalLogged_ = true;
    return;
  }
  PlayVibration(durationMs, amplitude);
}

void HapticsService::Impact(ImpactStyle style) { PlayImpact(style); }

void DesktopHaptics::PlayVibration(int durationMs, int amplitude) {
  Debug::LogFormat("Vibrate {} ms at amplitude {}", durationMs, amplitude);
}

void DesktopHaptics::PlayImpact(ImpactStyle style) { Debug::LogFormat("Impact haptic {}", ImpactStyleName(style)); }
