#pragma once
// The game screen's popups and marks whose flows come with the hint, skip, daily-reward, error
// and IQ screens. Here they are only what the game screen holds and shows or hides.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class ErrorWidget : public Behaviour {};
class SkipLevelWidget : public Behaviour {};
class HintWidget : public Behaviour {};
class NeedMoreKeysWidget : public Behaviour {};
class DailyRewardWidget : public Behaviour {};
class IQLevelPresenter : public Behaviour {};
class IQLevelPopup : public Behaviour {};
