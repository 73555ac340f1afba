#pragma once
// Shows a localised text by id on a text label and follows language changes: while enabled, and
// once more when enabled again after a change it missed. Authored values go
// into the text's {0}, {1}...; an optional outer format wraps it ({0} is the text). A group of
// linked labels shares one font size: the smallest any member's auto-fitting reached.

#include <map>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"

/// One authored value for a text's {0}, {1}...: a text, or a number that the item's format
/// writes as a number ("{0:00}" pads 5 to 05). Whole numbers stay whole.
struct LocalizedValue {
  std::variant<std::string, int64_t, double> value;

  LocalizedValue(std::string text = {}) : value(std::move(text)) {}
  LocalizedValue(const char* text) : value(std::string(text)) {}
  LocalizedValue(int number) : value(int64_t{number}) {}
  LocalizedValue(int64_t number) : value(number) {}
  LocalizedValue(double number) : value(number) {}
  /// The format argument; a text argument refers to this value, which must outlive it.
  FormatArg Arg() const;
  friend bool operator==(const LocalizedValue&, const LocalizedValue&) = default;
};

template <>
struct FieldCodec<LocalizedValue> : PlainCopy<LocalizedValue> {
  static bool Read(const Json& j, LocalizedValue& v, LoadContext& c);
  static Json Write(const LocalizedValue& v, const WriteContext&);
  static std::string TypeName() { return "text or number"; }
};

class LocalizedItem : public Behaviour {
 public:
  std::string stringId;  // empty: the label is left alone
  std::string format;    // optional, with {0} for the text
  std::vector<LocalizedValue> values;
  std::vector<Ref<LocalizedItem>> linkedFontSizeItems;
  Ref<TextLabel> textField;  // default: the label on this object
  std::map<const LocalizedItem*, float> defaultLinkedSizes;  // each member's authored maximum size
  bool linkedSizesSetUp = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  virtual void InitItem();
  void ApplyLocalizedString();
  virtual void SetString(const std::string& text);
  std::string ApplyFormat(std::string text) const;
  std::string ApplyValues(const std::string& text) const;
  void UpdateLinkedSizeItems();
  virtual Routine CheckLinkedItems();

  static void Describe(Fields<LocalizedItem> f);

 private:
  void SetUpLinkedSizes();
  void OnLanguageChanged() { ApplyLocalizedString(); }

  std::string _shownLanguage;  // the language of the text shown last
};

/// A LocalizedItem for the older plain labels; here the label type is the same, and setting a text
/// does not re-run the font-size group.
class LegacyLocalizedItem : public LocalizedItem {
 public:
  void InitItem() override;
  void SetString(const std::string& text) override;
};
