/*
 * Swaps, counts, recolours and cuts out label texts in answer to trigger completions. The first
 * three components subscribe to their triggers and change labels directly in the handler.
 * ReplaceText instead works once from Prepare: it refreshes the texts, measures the word in the
 * laid-out sentence, places the word label there and leaves the rewriting of the sentence to a
 * routine. ReplaceTextPositioner depends on that measurement and so forces Prepare before reading
 * the position.
 */
#include "components/effects/TextEffects.h"

#include <algorithm>

#include "components/input/TapAndMove.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/render/FontMaterial.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "foundation/LocalizedItem.h"
#include "screens/GameWindow.h"
#include "screens/MenuWindow.h"
#include "screens/WindowManager.h"

namespace {
// Counts the bytes that don't continue a UTF-8 sequence (continuation bytes look like 10xxxxxx),
// so "né", three bytes long, gives 2.
int CodePoints(const std::string& utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// The label's text again from its localisation, laid out now.
void Relocalize(TextLabel* label) {
  if (!label) return;
  if (auto* item = label->GetComponent<LocalizedItem>()) item->ApplyLocalizedString();
  label->ForceMeshUpdate();
}
}  // namespace

// TextChanger

void TextChanger::Start() {
  for (const Ref<BaseTrigger>& watched : waitForTriggers)
    if (watched) watched->onComplete.Add(this, &TextChanger::OnTrigger);
}

void TextChanger::OnTrigger() {
  // With no texts the clamp below would get an upper bound of -1 and the modulo would divide by
  // zero.
  if (texts.empty()) return;
  _idx = std::clamp(_idx, 0, static_cast<int>(texts.size()) - 1);
  if (TextLabel* label = textField.get())
    label->SetText(Core::Services::LocaleService::Instance().GetString(texts[static_cast<size_t>(_idx)]));
  // Advances even when there is no label; with three texts the order is 0, 1, 2, 0.
  _idx = (_idx + 1) % static_cast<int>(texts.size());
}

void TextChanger::OnDestroy() {
  for (const Ref<BaseTrigger>& watched : waitForTriggers)
    if (watched) watched->onComplete.Remove(this, &TextChanger::OnTrigger);
}

void TextChanger::Describe(Fields<TextChanger> f) {
  f("texts", &TextChanger::texts);
  f("waitForTriggers", &TextChanger::waitForTriggers);
  f("textField", &TextChanger::textField);
  f("_idx", &TextChanger::_idx);
  f.method("OnTrigger", &TextChanger::OnTrigger);
}

// TextCounter

void TextCounter::SetValue(int value) {
  _value = value;
  if (TextLabel* label = text.get()) label->SetText(std::to_string(value));
}

void TextCounter::Start() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &TextCounter::Increment);
}

void TextCounter::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &TextCounter::Increment);
}

void TextCounter::Describe(Fields<TextCounter> f) {
  f("waitForTrigger", &TextCounter::waitForTrigger);
  f("text", &TextCounter::text);
  f("defaultValue", &TextCounter::defaultValue);
  f("_value", &TextCounter::_value);
  f.method("Increment", &TextCounter::Increment);
}

// TextColorChanger

void TextColorChanger::OnEnable() {
  // InitTexts has to come before any recolouring, or the target colour would be recorded as the
  // original one.
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Add(this, &TextColorChanger::OnComplete);
    InitTexts();
  } else {
    InitTexts();
    OnComplete();
  }
}

void TextColorChanger::InitTexts() {
  // The three lists are filled in step and share one index. If no GameWindow is found they stay
  // empty, and the loops in OnComplete and OnDisable then touch only the component's own label.
  _menuTexts.clear();
  _baseMenuMaterials.clear();
  _baseMenuColors.clear();
  if (TextLabel* own = text.get()) _baseTextColor = own->color;
  GameWindow* screen = WindowManager::GetWindowInstance<GameWindow>();
  if (!screen) {
    Debug::LogError("Text color changer failed to find GameWindow");
    return;
  }
  if (MenuData* menu = screen->GetComponentInChildren<MenuData>(true)) _menuTexts = menu->Texts();
  for (const Ref<TextLabel>& label : _menuTexts) {
    // A missing label still gets placeholder entries, which keeps the later indices aligned.
    _baseMenuMaterials.push_back(label ? label->fontMaterial : nullptr);
    _baseMenuColors.push_back(label ? label->color : Color::black());
  }
}

void TextColorChanger::OnComplete() {
  for (const Ref<TextLabel>& ref : _menuTexts) {
    TextLabel* label = ref.get();
    if (!label) continue;
    label->color = targetColor;
    if (menuMaterialPreset) label->fontMaterial = menuMaterialPreset;
  }
  if (TextLabel* own = text.get()) own->color = targetColor;
}

void TextColorChanger::OnDisable() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &TextColorChanger::OnComplete);
  // Runs whether or not the trigger ever fired; in that case it writes back the looks recorded on
  // enabling.
  for (size_t i = 0; i < _menuTexts.size(); ++i) {
    TextLabel* label = _menuTexts[i].get();
    if (!label) continue;
    label->color = _baseMenuColors[i];
    label->fontMaterial = _baseMenuMaterials[i];
  }
  if (TextLabel* own = text.get()) own->color = _baseTextColor;
}

void TextColorChanger::Describe(Fields<TextColorChanger> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &TextColorChanger::waitForTrigger);
  f("text", &TextColorChanger::text);
  f("targetColor", &TextColorChanger::targetColor);
  f("menuMaterialPreset", &TextColorChanger::menuMaterialPreset);
  f.method("InitTexts", &TextColorChanger::InitTexts);
  f.method("OnComplete", &TextColorChanger::OnComplete);
}

// ReplaceText

void ReplaceText::Prepare() {
  if (_prepared) return;
  // Set before the work, so the later of the two callers, Start or the positioner, returns at
  // once.
  _prepared = true;
  _text = GetComponent<TextLabel>();
  TextLabel* word = textToFind.get();
  if (word && !keepFindStyle) {
    GameSettings::ApplyFontStyle(word, false, false);
    // Hides the word label until OnActivate has placed it; if the word isn't found it stays
    // transparent.
    word->color.a = 0;
  }
  Relocalize(word);
  Relocalize(textToReplace.get());
  // OnActivate reads character boxes from the layout, so the sentence must be laid out first.
  if (TextLabel* sentence = _text.get()) sentence->ForceMeshUpdate();
  OnActivate();
}

void ReplaceText::OnActivate() {
  if (Complete) return;
  TextLabel* sentence = _text.get();
  TextLabel* word = textToFind.get();
  // An empty word is found everywhere and would never stop being replaced: it counts as absent.
  if (!sentence || !word || word->text.empty()) return;
  // This is a byte offset, which the search below matches against each character's index to get
  // from the raw text to the laid-out characters.
  const size_t at = sentence->text.find(word->text);
  if (at == std::string::npos) return;

  const std::vector<CharacterInfo>& characters = sentence->textInfo().characterInfo;
  const auto start = std::find_if(characters.begin(), characters.end(),
                                  [at](const CharacterInfo& c) { return c.index == static_cast<int>(at); });
  if (start == characters.end()) return;  // inside a rich-text tag: nothing of it is laid out
  // The layout has one entry per character, so the length is counted in code points: a five-letter
  // Cyrillic word is 10 bytes but spans 5 entries. The cap keeps the range inside the list.
  const auto end = start + std::min<ptrdiff_t>(CodePoints(word->text), characters.end() - start);
  Vector2 lowest = start->bottomLeft, highest = start->topRight;
  for (auto c = start; c != end; ++c) {
    lowest = Vector2::Min(lowest, c->bottomLeft);
    highest = Vector2::Max(highest, c->topRight);
  }
  const Vector2 corner = start->bottomLeft;

  word->gameObject()->SetActive(true);
  RectTransform* wordRect = word->rectTransform();
  // Sets the width to 1.3 times the measured one, so 200 units become 260. This comes before the
  // mesh update because it can change where the word's own characters lie.
  wordRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1.3f * (highest.x - lowest.x));
  if (!keepFindStyle) word->color = Color::black();
  word->ForceMeshUpdate();
  const std::vector<CharacterInfo>& own = word->textInfo().characterInfo;
  const Vector2 ownCorner = own.empty() ? Vector2::zero() : own.front().bottomLeft;
  // Shifts the label so that its first character lands on the first one in the sentence. With the
  // sentence's corner at (120, -8) and the word's own at (-40, -8), the position is (160, 0). Both
  // are local corners, which is why the word must be a child of the sentence.
  wordRect->SetLocalPosition({corner.x - ownCorner.x, corner.y - ownCorner.y, 0});

  // Read only after the move; the drag then takes the new place as its start too.
  _textToFindStartPosition = wordRect->position();
  if (auto* drag = word->GetComponent<TapAndMove>()) drag->UpdateStartPosition();
  StartRoutine(ReplaceWithDelay());
  SetComplete();
}

Routine ReplaceText::ReplaceWithDelay() {
  co_await NextFrame{};
  TextLabel* sentence = _text.get();
  TextLabel* word = textToFind.get();
  if (!sentence || !word || word->text.empty()) co_return;
  const std::string find = word->text;
  // Without a replacement label the occurrences are simply removed.
  const std::string with = textToReplace ? textToReplace->text : std::string();
  std::string replaced = sentence->text;
  // The search resumes behind the inserted text, so a replacement that contains the word can't
  // loop forever: turning "cat" into "cats" at position 2 continues at 6.
  for (size_t pos = replaced.find(find); pos != std::string::npos; pos = replaced.find(find, pos + with.size()))
    replaced.replace(pos, find.size(), with);
  sentence->SetText(std::move(replaced));
  sentence->raycastTarget = false;
}

void ReplaceText::Describe(Fields<ReplaceText> f) {
  BaseTrigger::Describe(f);
  f("textToFind", &ReplaceText::textToFind);
  f("textToReplace", &ReplaceText::textToReplace);
  f("keepFindStyle", &ReplaceText::keepFindStyle);
  f("_textToFindStartPosition", &ReplaceText::_textToFindStartPosition);
  f.method("OnActivate", &ReplaceText::OnActivate);
}

// ReplaceTextPositioner

void ReplaceTextPositioner::Start() {
  ReplaceText* replace = replaceText.get();
  GameObject* placed = objectToPlace.get();
  if (!replace || !placed) return;
  replace->Prepare();  // its own start may come later in this pass
  placed->transform()->SetPosition(replace->TextToFindStartPosition());
}

void ReplaceTextPositioner::Describe(Fields<ReplaceTextPositioner> f) {
  f("replaceText", &ReplaceTextPositioner::replaceText);
  f("objectToPlace", &ReplaceTextPositioner::objectToPlace);
}
