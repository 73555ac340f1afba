/*
 * Mirrors the advert network's video state on screen: a behaviour polls that state in its update,
 * shows or hides a panel to match and rewrites the countdown, while button clicks go straight back
 * to the network. The builder creates the objects and hands the panel and label to the behaviour.
 * The behaviour sits on the root, not on the panel it switches, so hiding the panel leaves the
 * behaviour's own object active.
 */
#include "app/AdVideoOverlay.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/input/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "platform/AdsNetwork.h"

namespace {
class AdVideoOverlay : public Behaviour {
 public:
  Ref<GameObject> panel;
  Ref<TextLabel> countdown;

  void Update() override {
    const AdVideoState& video = AdsNetwork::Current().video();
    GameObject* p = panel.get();
    if (!p) return;
    // SetActive is called only when the state changes, not on every update.
    if (p->activeSelf() != video.showing) p->SetActive(video.showing);
    if (TextLabel* label = countdown.get(); label && video.showing)
      label->SetText(video.remainingSeconds > 0
                         ? "Video  0:" + std::string(video.remainingSeconds < 9.5f ? "0" : "") +
                               std::to_string(static_cast<int>(std::ceil(video.remainingSeconds)))
                         : "Video  \u2713");
  }
};

// Equal anchors make `size` the element's own size; anchors {0,0} to {1,1} with zero size and
// position make it fill its parent.
RectTransform* Ui(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                  Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}
}  // namespace

void BuildAdVideoOverlay() {
  GameObject* root = GameObject::CreateWith<RectTransform>("AdVideo");
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 1000;  // above every screen of the game
  root->AddComponent<CanvasScaler>();
  auto* overlay = root->AddComponent<AdVideoOverlay>();

  RectTransform* panel = Ui("Panel", root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel->gameObject()->AddComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.96f};
  panel->gameObject()->AddComponent<Button>()->onClick.AddListener([] { AdsNetwork::Current().ClickVideo(); });
  RectTransform* text = Ui("Countdown", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 200});
  auto* label = text->gameObject()->AddComponent<TextLabel>();
  label->fontSize = 96;
  label->alignment = TextAlignmentOptions::Center;
  // The label takes no raycasts, so a tap on the digits lands on the panel and counts as a click
  // on the video.
  label->raycastTarget = false;
  // Anchored to the panel's top-right corner and offset inwards. As a child of the panel it shows
  // and hides with it.
  RectTransform* close = Ui("Close", panel, {1, 1}, {1, 1}, {-110, -110}, {140, 140});
  close->gameObject()->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1};
  close->gameObject()->AddComponent<Button>()->onClick.AddListener([] { AdsNetwork::Current().CloseVideo(); });
  RectTransform* cross = Ui("X", close, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* x = cross->gameObject()->AddComponent<TextLabel>();
  x->text = "\u2715";
  x->fontSize = 80;
  x->color = Color::black();
  x->alignment = TextAlignmentOptions::Center;
  x->raycastTarget = false;

  overlay->panel = panel->gameObject();
  overlay->countdown = label;
  // Starts hidden; Update shows the panel once the network reports a video.
  panel->gameObject()->SetActive(false);
}
