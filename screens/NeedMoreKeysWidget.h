#pragma once
// The not-enough-keys popup: Show stores what its watch-video button does (replacing the last
// action) and opens it; either button closes it.

#include <functional>

#include "engine/data/Fields.h"

class NeedMoreKeysWidget : public Behaviour {
 public:
  std::function<void()> _onWatchAdAction;

  void Show(std::function<void()> onWatchAdAction);
  void OnButtonCloseClicked();
  void OnButtonWatchAdClicked();

  static void Describe(Fields<NeedMoreKeysWidget> f) {
    f.method("OnButtonCloseClicked", &NeedMoreKeysWidget::OnButtonCloseClicked);
    f.method("OnButtonWatchAdClicked", &NeedMoreKeysWidget::OnButtonWatchAdClicked);
  }
};
