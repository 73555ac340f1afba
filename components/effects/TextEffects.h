#pragma once
// Texts that change in a level.
//
// - TextChanger: each completion of one of `waitForTriggers` shows the next localised text of
//   `texts` (the first completion shows the first), round and round.
// - TextCounter: counts completions of `waitForTrigger` in its label; the label keeps its
//   authored content until the first one, which shows 1.
// - TextColorChanger: while enabled, and from its trigger's completion (at once without one),
//   the game screen's key counter (and its own label) take targetColor and menuMaterialPreset;
//   disabling it gives each label back the colour and material it had. Never completes.
// - ReplaceText: on the sentence's label, at start cuts the word of `textToFind` out of the
//   sentence: the word label is laid over the word's first occurrence, and one frame later the
//   sentence shows `textToReplace` in place of every occurrence and stops taking touches.
//   Complete once the word is found; an empty or missing word leaves everything as it was.
// - ReplaceTextPositioner: puts `objectToPlace` where the cut word was placed.
//
// Positions in a text are in characters (code points) of the laid-out sentence, so the word
// may be in any script; the search itself is exact, byte for byte.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class FontMaterial;
class TextLabel;

class TextChanger : public Behaviour {
 public:
  std::vector<std::string> texts;  // localisation ids
  std::vector<Ref<BaseTrigger>> waitForTriggers;
  Ref<TextLabel> textField;
  int _idx = 0;

  void OnTrigger();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<TextChanger> f);
};

class TextCounter : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<TextLabel> text;
  int defaultValue = 0;  // authored, not read: the count starts at 0
  int _value = 0;

  /// The property `Value`: writing it shows the number in the label.
  int Value() const { return _value; }
  void SetValue(int value);
  void Increment() { SetValue(_value + 1); }

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<TextCounter> f);
};

class TextColorChanger : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;  // optional
  Ref<TextLabel> text;              // optional
  Color targetColor;
  std::shared_ptr<FontMaterial> menuMaterialPreset;  // optional
  std::vector<Ref<TextLabel>> _menuTexts;
  std::vector<std::shared_ptr<FontMaterial>> _baseMenuMaterials;  // one per menu text
  std::vector<Color> _baseMenuColors;                              // one per menu text
  Color _baseTextColor;  // of `text`, when enabled

  /// Finds the game screen's texts and notes how they look now.
  void InitTexts();
  void OnComplete();

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<TextColorChanger> f);
};

class ReplaceText : public BaseTrigger {
 public:
  Ref<TextLabel> textToFind;     // the word; a child of the sentence, with a LocalizedItem
  Ref<TextLabel> textToReplace;  // what the sentence shows in its place, with a LocalizedItem
  bool keepFindStyle = false;    // keep the word label's authored font and colour
  Ref<TextLabel> _text;          // the sentence: the label on this object
  Vector3 _textToFindStartPosition;  // world position of the placed word

  Vector3 TextToFindStartPosition() const { return _textToFindStartPosition; }
  void OnActivate();
  /// What Start does, once: a positioner that starts first runs it early.
  void Prepare();

  void Start() override { Prepare(); }
  static void Describe(Fields<ReplaceText> f);

 private:
  Routine ReplaceWithDelay();
  bool _prepared = false;
};

class ReplaceTextPositioner : public Behaviour {
 public:
  Ref<ReplaceText> replaceText;
  Ref<GameObject> objectToPlace;

  void Start() override;
  static void Describe(Fields<ReplaceTextPositioner> f);
};
