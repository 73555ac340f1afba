#include "monetization/MonetizationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "monetization/AdsManager.h"
#include "monetization/AnalyticsService.h"

// The providers are not listed: the analytics service adds them to its own object at start, so
// a scene that named them would get each twice.
void RegisterMonetizationComponents(ComponentRegistry& registry) {
  registry.Add<Analytics::AnalyticsService>("AnalyticsService");
  registry.Add<AdsManager>("AdsManager");
}
