/*
 * Builds a demo hierarchy under one root object, with a behaviour on that root that removes the
 * lot when a camera from elsewhere appears. Sprites and a camera-mode canvas share one camera, and
 * what covers what is decided by sorting: the star lies under the canvas, the marker over it.
 * Parenting everything to the root is what lets one Destroy clear the demo and lets the behaviour
 * tell its own camera from others.
 */
#include "app/DemoScene.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
// Keeps the demo across scene loads until a scene brings a camera of its own.
class DemoKeeper : public Behaviour {
 public:
  void Update() override {
    // The demo's own camera is a descendant of this object and does not count. The first camera
    // from outside destroys the demo, and the return stops the walk over the camera list at that
    // point.
    for (Camera* camera : Camera::allCameras())
      if (!camera->transform()->IsChildOf(transform())) return Object::Destroy(gameObject());
  }
};

// Sets size and position only; the anchors stay as the new RectTransform has them.
GameObject* UiChild(const char* name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
  GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(o->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return o;
}

// Returns the label so that the caller can go on to set its colour or outline. Raycasts are off,
// as the text is only for show.
TextLabel* AddLabel(GameObject* o, std::string text, float size, std::shared_ptr<Font> font) {
  auto* label = o->AddComponent<TextLabel>();
  label->text = std::move(text);
  label->fontSize = size;
  label->font = std::move(font);
  label->alignment = TextAlignmentOptions::Center;
  label->raycastTarget = false;
  return label;
}
}  // namespace

void BuildDemoScene() {
  GameObject* demo = GameObject::Create("Demo");
  DontDestroyOnLoad(demo);
  demo->AddComponent<DemoKeeper>();
  Transform* top = demo->transform();

  GameObject* cameraObject = GameObject::Create("Main Camera", top);
  // Ten units back from the sprites at z 0; with planeDistance 10 below, the canvas plane lands at
  // z 0 as well.
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;  // 100 pixels per unit on a 1920-pixel-high frame
  camera->backgroundColor = {0.95f, 0.92f, 0.86f, 1};

  GameObject* star = GameObject::Create("Star", top);
  star->transform()->SetPosition({-3.4f, 1.6f, 0});  // behind the panel's top-left corner
  auto* starSprite = star->AddComponent<SpriteRenderer>();
  starSprite->sprite = Shapes::Get(ShapeKind::Star, Color::white(), 360);
  starSprite->color = {1.0f, 0.6f, 0.1f, 1};

  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas", top);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 10;
  canvas->sortingOrder = 1;  // in front of the Default-layer sprites at order 0
  canvasObject->AddComponent<CanvasScaler>();
  Transform* root = canvasObject->transform();

  // At 100 canvas pixels per world unit the panel covers x from -4.5 to 4.5 and y from -6.3 to
  // 1.3, which is why the star at (-3.4, 1.6) and the marker at (4.3, -6.2) overlap its corners.
  // Moving or resizing the panel means moving them too.
  GameObject* panel = UiChild("Panel", root, {0, -250}, {900, 760});
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->sprite = Shapes::Get(ShapeKind::RoundedRect, Color::white(), 128);
  // Sliced keeps the rounded corners at their own size while the 128-pixel shape stretches to 900
  // by 760.
  panelImage->type = ImageType::Sliced;
  panelImage->color = {0.17f, 0.36f, 0.78f, 1};

  TextLabel* title = AddLabel(UiChild("Title", panel->transform(), {0, 220}, {820, 140}), "Quirk: trick puzzles", 80, nullptr);
  title->fontMaterial = FontMaterial::Create("Title Outline", nullptr, Color::white(), 0.06f, {0.05f, 0.1f, 0.3f, 1});
  AddLabel(UiChild("Subtitle", panel->transform(), {0, 90}, {820, 100}), "Привет · Γειά σου · <b>bold</b>", 56, nullptr)
      ->color = {1, 0.9f, 0.4f, 1};
  AddLabel(UiChild("Japanese", panel->transform(), {0, -80}, {820, 160}), "謎解きパズル", 110, Font::Cjk())->color =
      Color::white();

  GameObject* ring = UiChild("Progress", panel->transform(), {0, -270}, {160, 160});
  auto* ringImage = ring->AddComponent<Image>();
  ringImage->sprite = Shapes::Get(ShapeKind::Ring, Color::white(), 160);
  // fillAmount takes effect only with the Filled type; 0.7 draws 70 percent of the ring.
  ringImage->type = ImageType::Filled;
  ringImage->fillAmount = 0.7f;
  ringImage->color = {0.4f, 0.95f, 0.6f, 1};

  GameObject* marker = GameObject::Create("Marker", top);
  marker->transform()->SetPosition({4.3f, -6.2f, 0});  // over the panel's bottom-right corner
  auto* markerSprite = marker->AddComponent<SpriteRenderer>();
  markerSprite->sprite = Shapes::Get(ShapeKind::Circle, Color::white(), 200);
  markerSprite->color = {0.85f, 0.15f, 0.3f, 1};
  // The sorting layer is compared before the order within a layer, so the marker needs no
  // sortingOrder to get past the canvas's 1.
  markerSprite->sortingLayerName = "TopGame";
}
