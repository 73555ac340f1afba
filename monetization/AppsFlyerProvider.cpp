/*
 * Turns a milestone count into one attribution event: 10 sends "10_levels_completed".
 */
#include "monetization/AppsFlyerProvider.h"

#include "foundation/Format.h"
#include "platform/Platform.h"

namespace Analytics {

void AppsFlyerProvider::LevelCompleteCount(int count) {
  Platform::Attribution().SendEvent(Format("{0}_levels_completed", count), {});
}

}  // namespace Analytics
