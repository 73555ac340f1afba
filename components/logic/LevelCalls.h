#pragma once
// What the logic components ask of the level that is current now.

#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace logic {
inline BaseLevel* CurrentLevel() {
  GameController* controller = GameController::instance.get();
  return controller ? controller->currentLevel.get() : nullptr;
}
inline void LevelError() {
  if (BaseLevel* level = CurrentLevel()) level->OnError();
}
inline void LevelRestart() {
  if (BaseLevel* level = CurrentLevel()) level->OnRestart();
}
/// No level, or it is won or restarting: nothing of it may change any more.
inline bool LevelEnded(const BaseLevel* level) { return !level || level->complete || level->restarting; }

template <class Handler, class T>
void AddAll(const std::vector<Ref<BaseTrigger>>& triggers, Event<> BaseTrigger::*event, T* target, Handler handler) {
  for (const Ref<BaseTrigger>& t : triggers)
    if (BaseTrigger* trigger = t.get()) (trigger->*event).Add(target, handler);
}
template <class Handler, class T>
void RemoveAll(const std::vector<Ref<BaseTrigger>>& triggers, Event<> BaseTrigger::*event, T* target, Handler handler) {
  for (const Ref<BaseTrigger>& t : triggers)
    if (BaseTrigger* trigger = t.get()) (trigger->*event).Remove(target, handler);
}
}  // namespace logic
