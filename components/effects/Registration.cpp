#include "components/effects/Registration.h"

#include "components/effects/FrameAnimation.h"
#include "components/effects/Lines.h"
#include "components/effects/TopCustomRenderTex.h"
#include "engine/data/ComponentRegistry.h"

void RegisterEffects(ComponentRegistry& registry) {
  registry.Add<FrameAnimation>("FrameAnimation");
  registry.Add<PlayAnimationTrigger>("PlayAnimationTrigger");
  registry.Add<StopAnimationTrigger>("StopAnimationTrigger");
  registry.Add<DrawLine>("DrawLine");
  registry.Add<LineDetector>("LineDetector");
  registry.Add<TopCustomRenderTex>("TopCustomRenderTex");
}
