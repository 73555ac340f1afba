#pragma once
// Reports to the general analytics SDK (Platform::GeneralAnalytics), which takes named events:
// its standard login event at start-up and the completed-level milestones.

#include "engine/core/Core.h"
#include "monetization/IAnalyticsProvider.h"

namespace Analytics {

class FireBaseProvider : public Behaviour, public IAnalyticsProvider {
 public:
  /// The SDK's standard login event, without parameters.
  void Initialize() override;
  /// "levels_completed_{count}", without parameters.
  void LevelCompleteCount(int count) override;
};

}  // namespace Analytics
