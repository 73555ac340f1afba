/*
 * Adds the effect components to the registry under text names, one call per class, so that code
 * holding only a name can refer to the type. The registry is passed in and no state is kept here.
 */
#include "components/effects/Registration.h"

#include "components/effects/ColorEffects.h"
#include "components/effects/FrameAnimation.h"
#include "components/effects/Lines.h"
#include "components/effects/ProgressEffects.h"
#include "components/effects/PulseEffects.h"
#include "components/effects/TextEffects.h"
#include "components/effects/TopCustomRenderTex.h"
#include "engine/data/ComponentRegistry.h"

// Each string is spelled exactly like its class, and a renamed class needs a decision about its
// string, since the compiler doesn't tie the two together. A new effect needs its header included
// above and a line here. VibrationPulse has no entry because it is a pair of free functions, not a
// component.
void RegisterEffects(ComponentRegistry& registry) {
  registry.Add<FrameAnimation>("FrameAnimation");
  registry.Add<PlayAnimationTrigger>("PlayAnimationTrigger");
  registry.Add<StopAnimationTrigger>("StopAnimationTrigger");
  registry.Add<DrawLine>("DrawLine");
  registry.Add<LineDetector>("LineDetector");
  registry.Add<TopCustomRenderTex>("TopCustomRenderTex");
  registry.Add<ChangeAlphaOnProgress>("ChangeAlphaOnProgress");
  registry.Add<ChangeScaleOnProgress>("ChangeScaleOnProgress");
  registry.Add<ChangeSpritesOnProgress>("ChangeSpritesOnProgress");
  registry.Add<RotateOnProgress>("RotateOnProgress");
  registry.Add<ScaleObject>("ScaleObject");
  registry.Add<ScaleOnProgress>("ScaleOnProgress");
  registry.Add<SyncPositionOnProgress>("SyncPositionOnProgress");
  registry.Add<VibrateOnProgress>("VibrateOnProgress");
  registry.Add<ReactionTrigger>("ReactionTrigger");
  registry.Add<SinScaleOnTrigger>("SinScaleOnTrigger");
  registry.Add<SinRotationOnActivate>("SinRotationOnActivate");
  registry.Add<CyclicScaleOnTrigger>("CyclicScaleOnTrigger");
  registry.Add<BackgroundChange>("BackgroundChange");
  registry.Add<SmoothColorChanger>("SmoothColorChanger");
  registry.Add<LightningEffect>("LightningEffect");
  registry.Add<ImageTrigger>("ImageTrigger");
  registry.Add<TextChanger>("TextChanger");
  registry.Add<TextCounter>("TextCounter");
  registry.Add<TextColorChanger>("TextColorChanger");
  registry.Add<ReplaceText>("ReplaceText");
  registry.Add<ReplaceTextPositioner>("ReplaceTextPositioner");
}
