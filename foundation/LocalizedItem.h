#pragma once
// Shows a localised text by id on a text label and follows language changes. Authored values go
// into the text's {0}, {1}...; an optional outer format wraps it ({0} is the text). A group of
// linked labels shares one font size: the smallest any member's auto-fitting reached.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/render/TextLabel.h"

class LocalizedItem : public Behaviour {
 public:
  std::string stringId;  // empty: the label is left alone
  std::string format;    // optional, with {0} for the text
  std::vector<std::string> values;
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
};

/// A LocalizedItem for the older plain labels; here the label type is the same, and setting a text
/// does not re-run the font-size group.
class LegacyLocalizedItem : public LocalizedItem {
 public:
  void InitItem() override;
  void SetString(const std::string& text) override;
};
