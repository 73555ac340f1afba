/*
 * Turns a stringId into label text: ApplyLocalizedString asks LocaleService for the text,
 * ApplyFormat fills in the values and then the outer format, and SetString writes the result to
 * the label. Where items are linked, SetString also starts CheckLinkedItems, which evens out the
 * font sizes one frame later. That routine depends on the maxima SetUpLinkedSizes has recorded, so
 * linkedSizesSetUp holds it back until then.
 */
#include "foundation/LocalizedItem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Core.h"
#include "foundation/Format.h"
#include "foundation/LocaleService.h"

using Core::Services::LocaleService;

void LocalizedItem::Awake() {
  InitItem();
  ApplyLocalizedString();
}

void LocalizedItem::OnEnable() {
  LocaleService& locale = LocaleService::Instance();
  locale.onLanguageChanged.Add(this, &LocalizedItem::OnLanguageChanged);
  // A label hidden while the language changed missed the change: it catches up as it shows,
  // and one that missed nothing keeps what code may have written over it.
  if (!stringId.empty() && _shownLanguage != locale.CurrentLanguage()) ApplyLocalizedString();
  SetUpLinkedSizes();
}

// Records the group again, because a member whose textField was still unset during OnEnable was
// skipped there.
void LocalizedItem::Start() { SetUpLinkedSizes(); }

void LocalizedItem::OnDisable() {
  LocaleService::Instance().onLanguageChanged.Remove(this, &LocalizedItem::OnLanguageChanged);
}

void LocalizedItem::InitItem() {
  if (!textField) textField = GetComponent<TextLabel>();
}

void LocalizedItem::ApplyLocalizedString() {
  if (stringId.empty()) return;
  LocaleService& locale = LocaleService::Instance();
  _shownLanguage = locale.CurrentLanguage();
  std::string text = locale.GetString(stringId);
  // A missing id arrives as "[Error=<id>]", so the text is empty only when both the current
  // language and English offer nothing better.
  SetString(text.empty() ? "[localize this]" : text);
}

void LocalizedItem::SetString(const std::string& text) {
  TextLabel* label = textField.get();
  if (!label) return;
  label->SetText(ApplyFormat(text));
  if (linkedSizesSetUp && gameObject()->activeInHierarchy()) StartRoutine(CheckLinkedItems());
}

std::string LocalizedItem::ApplyValues(const std::string& text) const {
  if (values.empty()) return text;
  // Text arguments point into the values member, which outlives this call.
  std::vector<FormatArg> args;
  args.reserve(values.size());
  for (const LocalizedValue& value : values) args.push_back(value.Arg());
  return FormatArgs(text, args);
}

FormatArg LocalizedValue::Arg() const {
  return std::visit([](const auto& v) { return FormatArg(v); }, value);
}

bool FieldCodec<LocalizedValue>::Read(const Json& j, LocalizedValue& v, LoadContext& c) {
  // An unsigned number also passes is_number_integer, so one above INT64_MAX is caught first and
  // kept as a double; as int64_t, 9223372036854775808 would turn negative.
  if (j.is_string()) v = j.get<std::string>();
  else if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) v = j.get<double>();
  else if (j.is_number_integer()) v = j.get<int64_t>();
  else if (j.is_number()) v = j.get<double>();
  else return c.Fail("expected a text or a number");
  return true;
}

Json FieldCodec<LocalizedValue>::Write(const LocalizedValue& v, const WriteContext&) {
  return std::visit([](const auto& value) { return Json(value); }, v.value);
}

// With text "Level {0}", value 5 and format "<b>{0}</b>", the result is "<b>Level 5</b>". The
// filled text goes in as an argument, so braces inside it are not expanded again.
std::string LocalizedItem::ApplyFormat(std::string text) const {
  text = ApplyValues(text);
  if (!format.empty()) text = Format(format, text);
  return text;
}

void LocalizedItem::UpdateLinkedSizeItems() {
  if (gameObject()->activeInHierarchy()) StartRoutine(CheckLinkedItems());
}

void LocalizedItem::SetUpLinkedSizes() {
  if (linkedFontSizeItems.empty()) return;
  defaultLinkedSizes.clear();
  auto record = [this](const LocalizedItem* item) {
    if (item && item->textField) defaultLinkedSizes[item] = item->textField->fontSizeMax;
  };
  record(this);
  for (auto& linked : linkedFontSizeItems) record(linked.get());
  linkedSizesSetUp = true;
  StartRoutine(CheckLinkedItems());
}

Routine LocalizedItem::CheckLinkedItems() {
  // The wait lets the other members receive their new texts from the same language change before
  // anything is measured.
  co_await NextFrame{};
  // Members are looked up again after the wait: one may have gone meanwhile.
  std::vector<TextLabel*> labels;
  std::vector<float> defaults;
  auto collect = [&](LocalizedItem* item) {
    auto it = item ? defaultLinkedSizes.find(item) : defaultLinkedSizes.end();
    if (it != defaultLinkedSizes.end() && item->textField) {
      labels.push_back(item->textField.get());
      defaults.push_back(it->second);
    }
  };
  collect(this);
  for (auto& linked : linkedFontSizeItems) collect(linked.get());
  if (labels.empty()) co_return;
  // Recorded maxima go back first, or a group shrunk by a long text could not grow again for a
  // short one. If maxima of 40 and 36 fit at 30 and 24, both labels end up capped at 24.
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i]->fontSizeMax = defaults[i];
    labels[i]->ForceMeshUpdate();
  }
  float smallest = labels.front()->fontSize;
  for (TextLabel* label : labels) smallest = std::min(smallest, label->fontSize);
  for (TextLabel* label : labels) {
    label->fontSizeMax = smallest;
    label->ForceMeshUpdate();
  }
}

void LocalizedItem::Describe(Fields<LocalizedItem> f) {
  f("stringId", &LocalizedItem::stringId)("format", &LocalizedItem::format)("values", &LocalizedItem::values);
  f("linkedFontSizeItems", &LocalizedItem::linkedFontSizeItems)("textField", &LocalizedItem::textField);
  f.method("ApplyLocalizedString", &LocalizedItem::ApplyLocalizedString);
  f.method("UpdateLinkedSizeItems", &LocalizedItem::UpdateLinkedSizeItems);
}

void LegacyLocalizedItem::InitItem() {
  if (!textField) textField = GetComponent<TextLabel>();
}

// SetUpLinkedSizes and UpdateLinkedSizeItems still start the group's sizing for this class.
void LegacyLocalizedItem::SetString(const std::string& text) {
  if (TextLabel* label = textField.get()) label->SetText(ApplyFormat(text));
}
