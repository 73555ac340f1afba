#pragma once
// Reports to the attribution SDK (Platform::Attribution), which takes named events with string
// values. Only the completed-level milestones go there.

#include "engine/core/Core.h"
#include "monetization/IAnalyticsProvider.h"

namespace Analytics {

class AppsFlyerProvider : public Behaviour, public IAnalyticsProvider {
 public:
  /// "{count}_levels_completed" with an empty value map.
  void LevelCompleteCount(int count) override;
};

}  // namespace Analytics
