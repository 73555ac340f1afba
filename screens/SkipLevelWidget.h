#pragma once
// The skip confirmation popup: Show writes the cost into every cost label, stores what its skip
// button does (replacing the last action) and opens it; either button closes it.

#include <functional>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/render/TextLabel.h"

class SkipLevelWidget : public Behaviour {
 public:
  std::vector<Ref<TextLabel>> costTexts;
  std::function<void()> _onSkipAction;

  void Show(int cost, std::function<void()> onSkipAction);
  void OnButtonCloseClicked();
  void OnButtonSkipClicked();

  static void Describe(Fields<SkipLevelWidget> f) {
    f("costTexts", &SkipLevelWidget::costTexts);
    f.method("OnButtonCloseClicked", &SkipLevelWidget::OnButtonCloseClicked);
    f.method("OnButtonSkipClicked", &SkipLevelWidget::OnButtonSkipClicked);
  }
};
