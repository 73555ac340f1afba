/*
 * Turns the number of completed levels into IQ ranks and shows them in three places: a scrolling
 * list, a segmented progress bar and a popup. The list runs from the settings through the
 * presenter, which hands out pointers to the rank entries, to the scroller, which binds them to
 * rows as the list asks for cells. The bar waits for the level-complete event and animates the
 * segment just earned. The popup is filled by ChangeResultData and then held open by a routine
 * until its flag is cleared.
 */
#include "screens/IQRank.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Button.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"
#include "foundation/LocaleService.h"
#include "game/GameController.h"
#include "game/RoutineHost.h"
#include "screens/ShowHide.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
std::string Text(const std::string& id) { return LocaleService::Instance().GetString(id); }
void SetText(const Ref<TextLabel>& label, const std::string& text) {
  if (TextLabel* t = label.get()) t->SetText(text);
}
}  // namespace

// ---- the presenter-driven list ----

void IQCollectionScroller::OnDestroy() {
  // The list keeps a plain pointer to its delegate, so it must not outlive this object; a delegate
  // set by another scroller in the meantime is left alone.
  if (ScrollList* list = scroller.get(); list && list->delegate == this) list->delegate = nullptr;
}

// The delegate and the data have to be in place before ReloadData, since the list takes its row
// count, sizes and views from this object.
void IQCollectionScroller::LoadData() {
  ScrollList* list = scroller.get();
  if (list) list->delegate = this;
  AddData();
  if (list) list->ReloadData(0);
}

void IQCollectionScroller::AddData() {
  AbstractScrollablePresenter* p = presenter.get();
  _data = p ? p->LoadData() : std::vector<AbstractScrollableItemData*>{};
}

int IQCollectionScroller::GetNumberOfCells(ScrollList&) { return static_cast<int>(_data.size()); }

float IQCollectionScroller::GetCellViewSize(ScrollList&, int) { return static_cast<float>(levelSize); }

ScrollCellView* IQCollectionScroller::GetCellView(ScrollList& list, int dataIndex, int) {
  auto* view = dynamic_cast<AbstractScrollableItem*>(list.GetCellView(viewPrefab.get()));
  if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) {
    Debug::LogError(gameObject()->name + " GetCellView cellView is null");
    return nullptr;
  }
  view->gameObject()->name = "[Item] " + std::to_string(dataIndex);
  // Data goes in before the row is activated: OnEnable decides between the locked and open looks
  // from the requirement that SetData stores.
  view->SetData(_data[static_cast<size_t>(dataIndex)]);
  view->gameObject()->SetActive(true);
  return view;
}

// ---- the presenter ----

std::vector<IQLevelData>& IQLevelPresenter::LevelData() {
  static std::vector<IQLevelData> none;
  IQLevelSettings* settings = IQLevelSettings::Instance();
  return settings ? settings->data : none;
}

std::string IQLevelPresenter::LevelsToNextIQLevel() {
  IQLevelSettings* settings = IQLevelSettings::Instance();
  return settings ? settings->levelsToNextIQLevelText : "";
}

int IQLevelPresenter::CompletedLevels() {
  return UserDBManager::userCompleteLevel ? UserDBManager::userCompleteLevel->Count() : 0;
}

// Ranks must be sorted by rising requirement, because the first one still out of reach ends the
// search. The test uses completed + 1, the number of the level now being played. With requirements
// 1, 10 and 20, 8 completed gives rank 0 (9 < 10), 9 gives rank 1, and 19 or more gives rank 2. An
// empty list also gives 0, so check the bounds before indexing.
int IQLevelPresenter::RankFor(int completed, const std::vector<IQLevelData>& ranks) {
  const int count = static_cast<int>(ranks.size());
  for (int j = 1; j < count; ++j)
    if (completed + 1 < ranks[static_cast<size_t>(j)].requirementLevelNumber) return j - 1;
  return std::max(count - 1, 0);
}

std::vector<AbstractScrollableItemData*> IQLevelPresenter::LoadData() {
  std::vector<AbstractScrollableItemData*> rows;
  IQLevelSettings* settings = IQLevelSettings::Instance();
  if (!settings) return rows;
  for (size_t i = 0; i < settings->data.size(); ++i) {
    // A reference, not a copy: the index and the shared text ids are written into the settings'
    // own entries, and the rows point at those. The pointers hold only while the settings' vector
    // is not resized. The popup reads levelIdx and levelNumberText from the same entries.
    IQLevelData& rank = settings->data[i];
    rank.levelIdx = static_cast<int>(i);
    rank.levelNumberText = settings->levelNumberText;
    rank.levelDescription = settings->levelDescriptionText;
    rank.levelRequirement = settings->levelRequirementText;
    rows.push_back(&rank);
  }
  return rows;
}

bool IQLevelPresenter::CheckIQLevelIncrease() const {
  const int completed = CompletedLevels();
  const auto& ranks = LevelData();
  return std::any_of(ranks.begin(), ranks.end(), [&](const IQLevelData& r) { return r.requirementLevelNumber == completed; });
}

// ---- a rank row ----

void IQLevelCollectionItem::OnEnable() {
  const int completed = UserDBManager::user ? UserDBManager::user->Current().levelCompleteCount.GetValue() : 0;
  // The same threshold as RankFor: a rank that requires 10 is locked at 8 completed levels and
  // opens at 9. The count here comes from the user profile, not from CompletedLevels.
  const bool locked = completed + 1 < _requirementLevel;
  SetShown(inactiveObject.get(), locked);
  SetShown(activeObject.get(), !locked);
}

void IQLevelCollectionItem::SetData(AbstractScrollableItemData* data) {
  auto* rank = dynamic_cast<IQLevelData*>(data);
  if (!rank) return;
  _level = rank->levelIdx;
  _requirementLevel = rank->requirementLevelNumber;
  SetText(levelNumberText, Format(Text(rank->levelNumberText), rank->levelIdx + 1));
  SetText(levelNameText, Text(rank->levelName));
  SetText(levelDescription, Format(Text(rank->levelDescription), rank->requirementLevelNumber));
  SetText(levelRequirement, Format(Text(rank->levelRequirement), rank->requirementLevelNumber));
  for (const Ref<Image>& icon : {activeIcon, inactiveIcon})
    if (Image* i = icon.get()) i->sprite = rank->levelSprite;
  // A reused row that stays active gets its looks for the new rank too.
  if (gameObject()->activeInHierarchy()) OnEnable();
}

void IQLevelCollectionItem::Describe(Fields<IQLevelCollectionItem> f) {
  f("levelNumberText", &IQLevelCollectionItem::levelNumberText)("levelNameText", &IQLevelCollectionItem::levelNameText);
  f("levelDescription", &IQLevelCollectionItem::levelDescription);
  f("levelRequirement", &IQLevelCollectionItem::levelRequirement);
  f("activeIcon", &IQLevelCollectionItem::activeIcon)("inactiveIcon", &IQLevelCollectionItem::inactiveIcon);
  f("inactiveObject", &IQLevelCollectionItem::inactiveObject)("activeObject", &IQLevelCollectionItem::activeObject);
  f("itemButton", &IQLevelCollectionItem::itemButton);
}

// ---- the bar ----

void IQBar::Start() {
  UpdateBeginEnd();
  if (GameController* c = GameController::instance.get()) c->onLevelComplete.Add(this, &IQBar::OnLevelComplete);
}

// Shows the block of n levels that holds the current count, one segment per level. With 5 segments
// and 7 completed, the labels read 5 and 10 and the first two segments are full; at 10 they read
// 10 and 15 and all are empty. The lower limit of 1 for n avoids a division by zero when no
// segments are set.
void IQBar::UpdateBeginEnd() {
  const int c = IQLevelPresenter::CompletedLevels();
  const int n = std::max(1, static_cast<int>(fillImages.size()));
  _lastCompleteCount = c;
  const int b = c / n;
  SetText(beginText, std::to_string(b * n));
  SetText(endText, std::to_string(n * (b + 1)));
  _currentLevelIndex = c - b * n;
  for (size_t k = 0; k < fillImages.size(); ++k)
    if (Image* image = fillImages[k].get()) image->fillAmount = static_cast<int>(k) < _currentLevelIndex ? 1.0f : 0.0f;
}

// Run on the RoutineHost, so hiding the bar does not stop the animation; the guard inside ends it
// when the bar is destroyed.
void IQBar::OnLevelComplete() { RoutineHost::Start(CompleteCurrentLevel(), this); }

Routine IQBar::CompleteCurrentLevel() {
  co_await RoutineGuard{this};
  // An unchanged count means the finished level added nothing, as when it was already completed,
  // so the bar is redrawn without animation.
  if (IQLevelPresenter::CompletedLevels() == _lastCompleteCount) {
    UpdateBeginEnd();
    co_return;
  }
  // Still the index from before this completion, which is the segment to fill now; UpdateBeginEnd
  // moves it on, so it runs after the animation.
  const int segment = _currentLevelIndex;
  const size_t n = fillImages.size();
  float p = 0;
  while (p < 1) {
    p = std::min(1.0f, p + Time::deltaTime / fillTime);
    if (segment >= 0 && static_cast<size_t>(segment) < n)
      if (Image* image = fillImages[static_cast<size_t>(segment)].get()) image->fillAmount = p;
    co_await NextFrame{};
  }
  // Only the last segment completes a block and goes on to the circle's pulse. With 5 segments,
  // that is index 4.
  if (static_cast<size_t>(segment) + 1 != n) {
    UpdateBeginEnd();
    co_return;
  }
  auto scale = [this](float s) {
    if (Transform* circle = endCircleTransform.get()) circle->SetLocalScale({s, s, s});
  };
  p = 0;
  while (p < 1) {
    // The factor 2 gives each half of the pulse half of animateTime. With animateScale 1.2 the
    // circle grows from 1 to 1.2 here and shrinks back in the second loop.
    p = std::min(1.0f, p + 2 * Time::deltaTime / animateTime);
    scale(1 + (animateScale - 1) * p);
    co_await NextFrame{};
  }
  // The labels and segments switch to the next block at the peak of the pulse, between growing and
  // shrinking.
  UpdateBeginEnd();
  p = 0;
  while (p < 1) {
    p = std::min(1.0f, p + 2 * Time::deltaTime / animateTime);
    scale(animateScale + (1 - animateScale) * p);
    if (p >= 1) break;
    co_await NextFrame{};
  }
}

void IQBar::Describe(Fields<IQBar> f) {
  f("beginText", &IQBar::beginText)("endText", &IQBar::endText)("endCircleTransform", &IQBar::endCircleTransform);
  f("fillImages", &IQBar::fillImages)("fillTime", &IQBar::fillTime)("animateScale", &IQBar::animateScale);
  f("animateTime", &IQBar::animateTime);
}

// ---- the rank popup ----

void IQLevelPopup::OnEnable() {
  // ShowPopup hides these two while the popup is open; enabling the object brings them back
  // whatever state they were left in.
  SetShown(iqLevelImage, true);
  SetShown(iqLevelNumber, true);
}

void IQLevelPopup::ChangeResultData(const IQLevelPresenter& presenter) {
  const auto& ranks = IQLevelPresenter::LevelData();
  _currentLevelIdx = presenter.GetPlayerIQLevel();
  // Also catches an empty rank list. The labels and pictures then keep their earlier contents.
  if (_currentLevelIdx < 0 || static_cast<size_t>(_currentLevelIdx) >= ranks.size()) return;
  const IQLevelData& rank = ranks[static_cast<size_t>(_currentLevelIdx)];
  for (const Ref<Image>& picture : {iqLevelImage, popUpImage})
    if (Image* i = picture.get()) i->sprite = rank.levelSprite;
  const std::string number = Format(Text(rank.levelNumberText), rank.levelIdx + 1);
  SetText(iqLevelNumber, number);
  SetText(popUpNewLevelNumber, number);
  SetText(popUpLevelText, Text(rank.levelName));
  SetText(nextLevelRequired, "");
  // At the top rank the text stays empty. Otherwise it counts the levels left until RankFor moves
  // up: with a next requirement of 20 and 12 completed it shows 7, and at 19 completed the new
  // rank is reached.
  if (static_cast<size_t>(_currentLevelIdx) + 1 < ranks.size())
    SetText(nextLevelRequired, Format(Text(IQLevelPresenter::LevelsToNextIQLevel()),
                                      ranks[static_cast<size_t>(_currentLevelIdx) + 1].requirementLevelNumber -
                                          IQLevelPresenter::CompletedLevels() - 1));
}

Routine IQLevelPopup::ShowPopup() {
  SetShown(popUp.get(), true);
  SetShown(iqLevelImage, false);
  SetShown(iqLevelNumber, false);
  if (ParticleSystem* particles = winnerParticleSystem.get()) {
    particles->gameObject()->SetActive(true);
    particles->Play(true);
  }
  // The routine waits here frame by frame until the flag is cleared elsewhere, so a caller
  // awaiting it continues only after the popup has closed.
  _popUpEnabled = true;
  while (_popUpEnabled) co_await NextFrame{};
  SetShown(popUp.get(), false);
  SetShown(iqLevelImage, true);
  SetShown(iqLevelNumber, true);
}

void IQLevelPopup::Describe(Fields<IQLevelPopup> f) {
  f("iqLevelImage", &IQLevelPopup::iqLevelImage)("iqLevelNumber", &IQLevelPopup::iqLevelNumber);
  f("popUp", &IQLevelPopup::popUp)("popUpImage", &IQLevelPopup::popUpImage);
  f("popUpLevelText", &IQLevelPopup::popUpLevelText)("popUpNewLevelNumber", &IQLevelPopup::popUpNewLevelNumber);
  f("nextLevelRequired", &IQLevelPopup::nextLevelRequired)("winnerParticleSystem", &IQLevelPopup::winnerParticleSystem);
  // The name ShowPopup is bound to StartPopup, not to the routine of the same name.
  f.method("ShowPopup", &IQLevelPopup::StartPopup);
  f.method("DisablePopup", &IQLevelPopup::DisablePopup);
}
