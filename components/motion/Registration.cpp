#include "components/motion/Registration.h"

#include "components/motion/SliderAgent.h"
#include "engine/data/ComponentRegistry.h"

void RegisterMotionComponents(ComponentRegistry& registry) {
  registry.Add<SliderAgent>("SliderAgent");
  registry.Add<RectangleSliderAgent>("RectangleSliderAgent");
}
