#pragma once
// A hint popup of the game screen: the text popup (with a second-hint button) or the picture
// popup. Show pays for the first hint of the current level (the help table remembers it, so
// reopening is free, also in later plays) and fills the popup; the second-hint button buys the
// second hint with keys, or for a rewarded video when they are short.

#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"

class HintWidget : public Behaviour {
 public:
  Ref<TextLabel> costText;         // the keys just paid ("-1"), empty when the hint was bought before
  Ref<TextLabel> hintText;
  Ref<TextLabel> hintText2;
  Ref<GameObject> getHintButton;   // the second-hint button; none in a popup without second hint
  Ref<Image> image;                // the picture
  Ref<Image> imageKey;             // the key icon beside the cost
  Ref<GameObject> number2;         // marks that a second hint exists

  /// For the current level number: pays `cost` keys when no help was bought yet (RemoveKey's
  /// answer is not used), fills the texts and the picture by the help count, counts the hint in
  /// GameController::hintUsed and opens the popup.
  void Show(int cost, const std::string& hint, const std::string& hint2, std::shared_ptr<Sprite> sprite,
            std::shared_ptr<Sprite> sprite2);
  void OnButtonGetHint();
  /// Help count 2; takes the cost when the keys cover it (after a video they may not: free).
  void OpenSecondHint();
  void OnButtonCloseClicked();

  static void Describe(Fields<HintWidget> f);
};
