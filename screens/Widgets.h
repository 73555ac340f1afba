#pragma once
// The game screen's popups whose flows come with the daily-reward and IQ screens. Here they are
// only what the game screen holds and shows or hides.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

/// The daily-reward popup.
class DailyRewardWidget : public Behaviour {};
class IQLevelPresenter : public Behaviour {};
class IQLevelPopup : public Behaviour {};
