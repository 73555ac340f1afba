/*
 * Ties each rendering component type to the name that templates use for it, in a single pass over
 * the registry it is given.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/GridLayoutGroup.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// The strings are data that templates rely on: a C++ class can be renamed freely, but a changed
// string no longer matches templates already written with the old one. A new component of this
// layer gets its own line here.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Camera>("Camera");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<RectMask2D>("RectMask2D");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
  registry.Add<Graphic>("Graphic");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<TextLabel>("TextLabel");
  registry.Add<Renderer>("Renderer");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<LineRenderer>("LineRenderer");
  registry.Add<ParticleSystem>("ParticleSystem");
}
