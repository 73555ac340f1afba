/*
 * Runs the menu window. Enabling it reloads the lists of its panels, hooks the handlers to level
 * loading, key-count changes and the daily reward's closing, then writes the key count and the
 * rank. The button handlers play the tap first, then toggle a panel or open another window. Each
 * hook remembers the object it was added to, and OnDisable uses that record, so a source replaced
 * in the meantime is not mistaken for the one that holds the handler.
 */
#include "screens/MenuWindow.h"

#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"
#include "foundation/LocaleService.h"
#include "foundation/LocalizedItem.h"
#include "game/GameController.h"
#include "screens/CollectionScroller.h"
#include "screens/DailyRewardWidget.h"
#include "screens/GameWindow.h"
#include "screens/IQRank.h"
#include "screens/ScreenSounds.h"
#include "screens/SettingsWindow.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
void Toggle(GameObject* o) {
  if (o) o->SetActive(!o->activeSelf());
}
}  // namespace

void MenuWindow::OnEnable() {
  // The panels may be closed at this point, so the search passes true to find scrollers on
  // inactive objects too; a panel opened later already has its rows.
  if (GameObject* list = levelListWidget.get())
    if (auto* scroller = list->GetComponentInChildren<CollectionScroller>(true)) scroller->LoadData();
  for (GameObject* panel : {iqLevelListWidget.get(), shopWidget.get()})
    if (panel)
      if (auto* scroller = panel->GetComponentInChildren<IQCollectionScroller>(true)) scroller->LoadData();

  if (GameController* c = GameController::instance.get()) {
    c->onLevelBeginLoad.Add(this, &MenuWindow::DisableLevelWidget);
    _levelLoadSource = c;
  }
  if (UserTable* user = UserDBManager::user.get()) {
    user->onChangeKeyCount.Add(this, &MenuWindow::OnKeyChangeCount);
    _keyCountSource = user;
  }
  if (DailyRewardWidget* daily = dailyRewardWidget.get()) {
    daily->OnWidgetClose.Add(this, &MenuWindow::OnDailyRewardClose);
    _dailyCloseSource = daily;
  }
  // Writes the current values at once, since the handlers above run only when something changes.
  OnKeyChangeCount();
  SetupCurrentLevel();
  if (auto* game = WindowManager::GetWindowInstance<GameWindow>()) game->ActivateWhiteShroud();
}

void MenuWindow::OnDisable() {
  if (auto* c = dynamic_cast<GameController*>(_levelLoadSource.get()))
    c->onLevelBeginLoad.Remove(this, &MenuWindow::DisableLevelWidget);
  // The remembered table is a plain address that is compared and never dereferenced, so it may
  // outlive the table. The handler is removed only while the current table is still the one it was
  // added to.
  if (UserTable* user = UserDBManager::user.get(); user && user == _keyCountSource)
    user->onChangeKeyCount.Remove(this, &MenuWindow::OnKeyChangeCount);
  if (DailyRewardWidget* daily = _dailyCloseSource.get()) daily->OnWidgetClose.Remove(this, &MenuWindow::OnDailyRewardClose);
  _levelLoadSource = nullptr;
  _keyCountSource = nullptr;
  _dailyCloseSource = nullptr;
}

void MenuWindow::Start() {
  if (DailyRewardWidget* daily = dailyRewardWidget.get()) daily->Show(false);
}

void MenuWindow::StartGame(bool sound) {
  if (sound) PlayTap();
  WindowManager::ShowWindow<GameWindow>(true, false);
  if (GameController* c = GameController::instance.get()) c->LoadCurrentLevel();
}

void MenuWindow::OnButtonShowLevelsClicked() {
  PlayTap();
  Toggle(levelListWidget.get());
}

void MenuWindow::OnButtonSettings() {
  PlayTap();
  WindowManager::ShowWindow<SettingsWindow>(true, false);
}

// Both toggles work from the present state: with the icon shown and the list closed, one press
// hides the icon and opens the list, and the next press restores both.
void MenuWindow::OnButtonShowIQLevelsClicked() {
  PlayTap();
  Toggle(hintIcon.get());
  Toggle(iqLevelListWidget.get());
}

void MenuWindow::OnButtonShop() {
  PlayTap();
  Toggle(hintIcon.get());
  Toggle(shopWidget.get());
}

void MenuWindow::OnButtonDailyReward() {
  PlayTap();
  Toggle(hintIcon.get());
  DailyRewardWidget* daily = dailyRewardWidget.get();
  if (!daily) return;
  Toggle(daily->gameObject());
  // Read after the toggle, so Show runs only on the press that opens the widget, not on the one
  // that closes it.
  if (daily->gameObject()->activeSelf()) daily->Show(true);
}

void MenuWindow::OnAdNotReadyWidget() { Toggle(adNotReadyWidget.get()); }

void MenuWindow::OnKeyChangeCount() {
  if (TextLabel* t = keyCountText.get(); t && UserDBManager::user)
    t->SetText(std::to_string(UserDBManager::user->Current().keyCount.GetValue()));
}

// Only ever closes the list. A toggle here would open a closed list whenever a level starts to
// load.
void MenuWindow::DisableLevelWidget() {
  if (GameObject* list = levelListWidget.get(); list && list->activeSelf()) list->SetActive(false);
}

// A player without a won level, or without the table, goes from the daily reward straight into the
// game. The false argument leaves out the tap, as no menu button was pressed.
void MenuWindow::OnDailyRewardClose() {
  if (!UserDBManager::userCompleteLevel || UserDBManager::userCompleteLevel->Count() == 0) StartGame(false);
}

void MenuWindow::SetupCurrentLevel() {
  const auto& ranks = IQLevelPresenter::LevelData();
  IQLevelPresenter* presenter = iQLevelPresenter.get();
  if (ranks.empty()) return;
  // Both branches apply RankFor to the same count and ranks, so a missing presenter does not
  // change the result. Rank 0 is the floor, which is why an empty list has to be ruled out before
  // indexing.
  const int r = presenter ? presenter->GetPlayerIQLevel() : IQLevelPresenter::RankFor(IQLevelPresenter::CompletedLevels(), ranks);
  const IQLevelData& rank = ranks[static_cast<size_t>(r)];
  LocaleService& locale = LocaleService::Instance();
  if (Image* i = currentLevelImage.get()) i->sprite = rank.levelSprite;
  // levelIdx counts from zero, so the first rank is shown as 1.
  if (TextLabel* t = currentLevelNumber.get()) t->SetText(Format(locale.GetString(rank.levelNumberText), rank.levelIdx + 1));
  if (TextLabel* t = currentLevelName.get()) t->SetText(locale.GetString(rank.levelName));
  // The top rank has no successor: with five ranks, r = 4 gives 5 >= 5. The label is hidden, and
  // returning keeps the r + 1 subscript below in range.
  if (static_cast<size_t>(r) + 1 >= ranks.size()) {
    if (TextLabel* t = nextLevelRequired.get()) t->gameObject()->SetActive(false);
    return;
  }
  // The label shows the next rank's requirement less this count: a requirement of 10 with 7
  // completed gives 3. Without a profile the count is 0 and the full requirement appears.
  const int completed = UserDBManager::user ? UserDBManager::user->Current().levelCompleteCount.GetValue() : 0;
  if (TextLabel* t = nextLevelRequired.get())
    t->SetText(Format(locale.GetString(IQLevelPresenter::LevelsToNextIQLevel()),
                      ranks[static_cast<size_t>(r) + 1].requirementLevelNumber - completed));
  // The play label takes its text from the string id of the LocalizedItem beside it; without that
  // component it keeps the text it has.
  if (TextLabel* t = playText.get())
    if (auto* item = t->gameObject()->GetComponent<LocalizedItem>()) t->SetText(locale.GetString(item->stringId));
}

// The strings are the names that bindings use, so renaming a member in C++ must leave them as they
// are. Handlers hooked up in OnEnable, such as OnKeyChangeCount, need no entry.
void MenuWindow::Describe(Fields<MenuWindow> f) {
  BaseWindow::Describe(f);
  f("buttonLevels", &MenuWindow::buttonLevels)("levelListWidget", &MenuWindow::levelListWidget);
  f("iqLevelListWidget", &MenuWindow::iqLevelListWidget)("shopWidget", &MenuWindow::shopWidget);
  f("dailyRewardWidget", &MenuWindow::dailyRewardWidget)("adNotReadyWidget", &MenuWindow::adNotReadyWidget);
  f("currentLevelImage", &MenuWindow::currentLevelImage)("currentLevelNumber", &MenuWindow::currentLevelNumber);
  f("currentLevelName", &MenuWindow::currentLevelName)("nextLevelRequired", &MenuWindow::nextLevelRequired);
  f("playText", &MenuWindow::playText)("iQLevelPresenter", &MenuWindow::iQLevelPresenter);
  f("hintIcon", &MenuWindow::hintIcon)("keyCountText", &MenuWindow::keyCountText);
  f.method("StartGame", &MenuWindow::StartGame);
  f.method("OnButtonShowLevelsClicked", &MenuWindow::OnButtonShowLevelsClicked);
  f.method("OnButtonSettings", &MenuWindow::OnButtonSettings);
  f.method("OnButtonShowIQLevelsClicked", &MenuWindow::OnButtonShowIQLevelsClicked);
  f.method("OnButtonShop", &MenuWindow::OnButtonShop);
  f.method("OnButtonDailyReward", &MenuWindow::OnButtonDailyReward);
  f.method("OnAdNotReadyWidget", &MenuWindow::OnAdNotReadyWidget);
}

std::vector<Ref<TextLabel>> MenuData::Texts() const {
  std::vector<Ref<TextLabel>> texts;
  if (GameObject* o = keys.get())
    if (TextLabel* t = o->GetComponentInChildren<TextLabel>(false)) texts.emplace_back(t);
  return texts;
}

void NewMenuSpriteChanger::Start() {
  if (Image* i = image.get()) {
    i->sprite = newMenuSprite;
    // Must follow the sprite assignment, because the native size is that of the sprite the image
    // holds at the time.
    i->SetNativeSize();
  }
}

void NewMenuSpriteChanger::Describe(Fields<NewMenuSpriteChanger> f) {
  f("image", &NewMenuSpriteChanger::image)("newMenuSprite", &NewMenuSpriteChanger::newMenuSprite);
  f("oldSprite", &NewMenuSpriteChanger::oldSprite);
}
