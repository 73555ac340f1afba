/*
 * Plays a sound or requests an advert when a watched trigger completes. Both components subscribe
 * at the start and unsubscribe in OnDestroy; PlaySound also switches the loader's music source off
 * and hands it back at the end.
 */
#include "components/logic/Hooks.h"

#include "engine/audio/AudioSource.h"
#include "game/GameLoader.h"
#include "monetization/AdsManager.h"
#include "storage/UserDBManager.h"

namespace {
AudioSource* Music() {
  GameLoader* loader = GameLoader::instance.get();
  return loader ? loader->music.get() : nullptr;
}
}  // namespace

// PlaySound

void PlaySound::Start() { StartRoutine(StartUp()); }

Routine PlaySound::StartUp() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &PlaySound::OnComplete);
  // The subscription comes first, so the sound also works in levels that keep the music.
  if (!disableMusic) co_return;
  if (AudioSource* music = Music()) music->SetEnabled(false);
  // Once more a frame later: whatever switched it on meanwhile (the level start) is overruled.
  co_await NextFrame{};
  // The source is fetched again because it may have changed or gone during the wait.
  if (AudioSource* music = Music()) music->SetEnabled(false);
}

void PlaySound::OnComplete() {
  if (AudioSource* sound = audioSource.get()) sound->Play();
}

void PlaySound::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &PlaySound::OnComplete);
  if (!disableMusic || !UserDBManager::user) return;
  // The profile decides instead of a plain true, so a player who turned music off does not get it
  // back. With no user loaded the source is left as it is.
  if (AudioSource* music = Music()) music->SetEnabled(UserDBManager::user->Current().isMusic);
}

void PlaySound::Describe(Fields<PlaySound> f) {
  BaseTrigger::Describe(f);
  f("target", &PlaySound::target);
  f("audioSource", &PlaySound::audioSource);
  f("disableMusic", &PlaySound::disableMusic);
  f.method("OnComplete", &PlaySound::OnComplete);
}

// WatchAd

void WatchAd::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &WatchAd::OnComplete);
}

// No earlier request is remembered, so a target that completes twice asks twice.
void WatchAd::OnComplete() {
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowVideo(true, adSource, nullptr, false);
}

void WatchAd::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &WatchAd::OnComplete);
}

void WatchAd::Describe(Fields<WatchAd> f) {
  f("target", &WatchAd::target);
  f("adSource", &WatchAd::adSource);
  f.method("OnComplete", &WatchAd::OnComplete);
}
