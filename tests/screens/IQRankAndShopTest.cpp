// The IQ rank (from the won-level count, at the rank boundaries), the bar's fill and pulse, the
// two "levels to next rank" texts; the shop's reward after a video; the menu's handlers.

#include "engine/input/Button.h"
#include "engine/render/RectTransform.h"
#include "foundation/ShopSettings.h"
#include "screens/DailyRewardWidget.h"
#include "screens/GameWindowAnimation.h"
#include "screens/IQRank.h"
#include "screens/MenuWindow.h"
#include "screens/Shop.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;
using Core::Services::LocaleService;

namespace {
// The tests build rank, shop and menu components by hand under a running game screen, wire their
// fields, and then drive them by events, frames and profile changes. Ranks and shop rows come from
// JSON files written before the game starts, while RankFor is also called directly with small
// tables made here. Progress is kept in two places: the bar and the rank popup follow the rows of
// won levels, whereas a rank row follows the completed count in the profile. A test therefore has
// to set the one its component reads, or both.
std::vector<IQLevelData> Ranks(std::initializer_list<int> requirements) {
  std::vector<IQLevelData> ranks;
  for (int r : requirements) {
    ranks.emplace_back();
    ranks.back().requirementLevelNumber = r;
  }
  return ranks;
}

class IQRankTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // Both text fields hold locale keys, not display text: "n" and "next" are given their wording
    // below.
    Write("Settings/IQLevelSettings.json", R"({"levelNumberText": "n", "levelsToNextIQLevelText": "next",
        "data": [{"levelName": "a", "requirementLevelNumber": 0}, {"levelName": "b", "requirementLevelNumber": 5},
                 {"levelName": "c", "requirementLevelNumber": 15}]})");
    // The first row is shown literally, and the second one's description is a locale key, so both
    // branches of the flag are covered.
    Write("Settings/ShopSettings.json", R"({"data": [{"isDescriptionLocalized": false, "itemDescription": "Key {0} & co"},
        {"isDescriptionLocalized": true, "itemDescription": "shop_text"}]})");
    // The settings are held in shared instances. They are dropped after the files are written and
    // before the game starts, so that the next use reads these files.
    SettingsInstance<IQLevelSettings>::Forget();
    SettingsInstance<ShopSettings>::Forget();
    StartGame();
    LocaleService& locale = LocaleService::Instance();
    locale.SetString("n", "Rank {0}");
    locale.SetString("next", "{0} to go");
    locale.SetString("shop_text", "Localised");
  }
  void TearDown() override {
    // Dropped again here, so that a later test does not inherit these ranks and shop rows.
    SettingsInstance<IQLevelSettings>::Forget();
    SettingsInstance<ShopSettings>::Forget();
    GameScreenTest::TearDown();
  }
  // Each n gets its own level number, so successive calls add up: Win(1, 3) followed by Win(4, 14)
  // makes 14 rows.
  void Win(int from, int to) {
    for (int n = from; n <= to; ++n) UserDBManager::userCompleteLevel->SetCompleteLevel(100 + n, 10, "");
  }
  // The number of fill images is the size of a block. The parts are assigned before the first
  // frame runs, and the tests read the bar only after that frame.
  IQBar* MakeBar(int segments) {
    IQBar* bar = Make<IQBar>("Bar", screen->transform());
    bar->beginText = Make<TextLabel>("Begin", bar->transform());
    bar->endText = Make<TextLabel>("End", bar->transform());
    bar->endCircleTransform = Object("Circle", bar->transform())->transform();
    for (int k = 0; k < segments; ++k) bar->fillImages.emplace_back(Make<Image>("Segment", bar->transform()));
    return bar;
  }
  static std::vector<float> Fills(const IQBar* bar) {
    std::vector<float> out;
    for (const auto& image : bar->fillImages) out.push_back(image->fillAmount);
    return out;
  }
};
}  // namespace

TEST_F(IQRankTest, TheRankIsReachedOneLevelBeforeItsRequirement) {
  const auto ranks = Ranks({0, 5, 15});
  struct Case {
    int completed, rank;
  } cases[] = {{0, 0}, {3, 0}, {4, 1}, {13, 1}, {14, 2}, {100, 2}};
  for (const auto& c : cases) EXPECT_EQ(IQLevelPresenter::RankFor(c.completed, ranks), c.rank) << c.completed;
  EXPECT_EQ(IQLevelPresenter::RankFor(50, Ranks({7})), 0) << "a single rank is the floor";
  // An empty table also gives 0, so this index alone does not prove that a rank exists.
  EXPECT_EQ(IQLevelPresenter::RankFor(0, {}), 0);
}

TEST_F(IQRankTest, ThePopupAndTheMenuCountTheLevelsToTheNextRankAsEachDoes) {
  Win(1, 3);
  Profile().levelCompleteCount.SetValue(3);
  Profile().Save();
  IQLevelPresenter* presenter = Make<IQLevelPresenter>("Presenter", screen->transform());
  // The ranks must be loaded before the popup and the menu ask this presenter for them.
  presenter->LoadData();

  IQLevelPopup* popup = Make<IQLevelPopup>("Popup", screen->transform());
  popup->iqLevelNumber = Make<TextLabel>("Number", popup->transform());
  popup->nextLevelRequired = Make<TextLabel>("Next", popup->transform());
  popup->ChangeResultData(*presenter);
  EXPECT_EQ(popup->iqLevelNumber->text, "Rank 1");
  EXPECT_EQ(popup->nextLevelRequired->text, "1 to go") << "5 - 3 won - 1";

  GameObject* menuObject = GameObject::Create("Menu");
  // The object is inactive while the menu's fields are assigned, because the menu fills its texts
  // when it is switched on.
  menuObject->SetActive(false);
  MenuWindow* menu = menuObject->AddComponent<MenuWindow>();
  menu->iQLevelPresenter = presenter;
  menu->currentLevelNumber = Make<TextLabel>("Number", menuObject->transform());
  menu->nextLevelRequired = Make<TextLabel>("Next", menuObject->transform());
  menuObject->SetActive(true);
  EXPECT_EQ(menu->currentLevelNumber->text, "Rank 1");
  EXPECT_EQ(menu->nextLevelRequired->text, "2 to go") << "5 - 3 completed";

  // Only rows are added and the profile count stays at 3, yet the popup reaches the last rank: 14
  // won levels meet 15 - 1. The label is the zero-based index 2 plus one.
  Win(4, 14);
  popup->ChangeResultData(*presenter);
  EXPECT_EQ(popup->iqLevelNumber->text, "Rank 3");
  EXPECT_EQ(popup->nextLevelRequired->text, "") << "no rank after the last";
}

TEST_F(IQRankTest, TheBarFillsOneSegmentPerWinAndMovesToTheNextBlockAfterAPulse) {
  // With five segments, 7 wins fall in the block from 5 to 10, and 7 - 5 = 2 segments are full.
  Win(1, 7);
  IQBar* bar = MakeBar(5);
  Frames(1);
  EXPECT_EQ(bar->beginText->text, "5");
  EXPECT_EQ(bar->endText->text, "10");
  EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 0, 0, 0}));

  Win(8, 8);
  // The win event is raised by hand after the row is written, since the bar compares the new row
  // count with the one it last saw.
  controller->onLevelComplete.Invoke();
  Frames(15);
  EXPECT_GT(bar->fillImages[2]->fillAmount, 0.3f);
  EXPECT_LT(bar->fillImages[2]->fillAmount, 0.7f) << "half way after a quarter second";
  Frames(20);
  EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 1, 0, 0}));

  controller->onLevelComplete.Invoke();  // a level won again: no new row
  Frames(40);
  EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 1, 0, 0}));

  // Two wins are added at once, so the bar's state is then set by hand to nine wins with the last
  // segment, index 4, next. The following event is thus the tenth win, which completes the block.
  Win(9, 10);
  bar->UpdateBeginEnd();
  bar->_lastCompleteCount = 9;
  bar->_currentLevelIndex = 4;
  controller->onLevelComplete.Invoke();
  // The pulse grows and shrinks back within the loop, so the peak has to be sampled on each frame;
  // the start value is the scale at rest.
  float biggest = 1;
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    biggest = std::max(biggest, bar->endCircleTransform->localScale().x);
  }
  EXPECT_NEAR(biggest, 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(bar->endCircleTransform->localScale().x, 1);
  EXPECT_EQ(bar->beginText->text, "10");
  EXPECT_EQ(bar->endText->text, "15");
  // Ten wins are exactly two blocks, so the new block from 10 to 15 begins with no segment filled.
  EXPECT_EQ(Fills(bar), (std::vector<float>(5, 0)));
}

TEST_F(IQRankTest, ARankRowIsReachedFromTheCompletedCount) {
  IQLevelPresenter* presenter = Make<IQLevelPresenter>("Presenter", screen->transform());
  auto rows = presenter->LoadData();
  ASSERT_EQ(rows.size(), 3u);
  IQLevelCollectionItem* row = Make<IQLevelCollectionItem>("Row", screen->transform(), false);
  row->levelNumberText = Make<TextLabel>("Number", row->transform());
  row->activeObject = Object("Reached", row->transform());
  row->inactiveObject = Object("Locked", row->transform());
  struct Case {
    int completed;
    bool reached;
  } cases[] = {{3, false}, {4, true}};
  for (const auto& c : cases) {
    Profile().levelCompleteCount.SetValue(c.completed);
    // The row picks its reached or locked object when it is switched on, so each case turns it
    // off, sets the data and turns it on again. rows[1] requires 5, hence the change between 3 and
    // 4.
    row->gameObject()->SetActive(false);
    row->SetData(rows[1]);
    row->gameObject()->SetActive(true);
    EXPECT_EQ(row->activeObject->activeSelf(), c.reached) << c.completed;
    EXPECT_EQ(row->inactiveObject->activeSelf(), !c.reached) << c.completed;
  }
  EXPECT_EQ(row->levelNumberText->text, "Rank 2");
}

TEST_F(IQRankTest, AShopRowPaysOneKeyPerVideoAndStartsOneRequestPerTapAfterReloads) {
  GameObject* listObject = GameObject::CreateWith<RectTransform>("Shop", screen->transform());
  // The list keeps cells only for rows in view, so it gets a height that lets both shop rows be
  // active.
  static_cast<RectTransform*>(listObject->transform())->SetSizeDelta({960, 1000});
  ScrollList* list = listObject->AddComponent<ScrollList>();
  IQCollectionScroller* scroller = listObject->AddComponent<IQCollectionScroller>();
  scroller->scroller = list;
  scroller->presenter = listObject->AddComponent<ShopPresenter>();
  GameObject* rowObject = GameObject::CreateWith<RectTransform>("Row", screen->transform());
  // The prefab stays inactive while its parts are wired; it is a template, and the taps below go
  // to the cells made from it.
  rowObject->SetActive(false);
  ShopCollectionItem* row = rowObject->AddComponent<ShopCollectionItem>();
  row->description = Make<TextLabel>("Description", rowObject->transform());
  row->freeStroke = Make<Image>("Watch", rowObject->transform());
  row->freeStroke->gameObject()->AddComponent<Button>();
  GameWindowAnimation* fly = Make<GameWindowAnimation>("KeyAnimation", screen->transform());
  fly->flyKey = Make<CanvasGroup>("FlyKey", fly->transform());
  fly->flyKeyTarget = screen->keyCountText->transform();
  row->hintAnimation = fly;
  scroller->viewPrefab = row;

  // Reloading binds the rows again. If each binding added one more click handler, a single tap
  // would later send three requests.
  for (int reload = 0; reload < 3; ++reload) scroller->LoadData();
  ASSERT_EQ(list->ActiveCells().size(), 2u);
  auto* first = dynamic_cast<ShopCollectionItem*>(list->ActiveCells().at(0).get());
  auto* second = dynamic_cast<ShopCollectionItem*>(list->ActiveCells().at(1).get());
  EXPECT_EQ(first->description->text, "Key {0} & co") << "shown as written";
  EXPECT_EQ(second->description->text, "Localised");

  AppEvents();
  const int before = Keys();
  Ad(AdOutcome::Reward);
  first->_itemButton->onClick.Invoke();
  Frames(8);
  EXPECT_EQ(Keys(), before + 1) << "added when the video rewards, before the key lands";
  // Enough frames for the flying key to land, which must not add the key a second time.
  Frames(70);
  EXPECT_EQ(Keys(), before + 1);
  std::vector<std::string> requests;
  for (const std::string& e : AppEvents())
    if (e.rfind("video_ads_started:shop_hint_x1", 0) == 0) requests.push_back(e);
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(IQRankTest, TheMenuLetsGoOfEachHandlerOnItsOwnSource) {
  GameObject* menuObject = GameObject::Create("Menu");
  MenuWindow* menu = menuObject->AddComponent<MenuWindow>();
  menu->keyCountText = Make<TextLabel>("Keys", menuObject->transform());
  DailyRewardWidget* daily = Make<DailyRewardWidget>("Daily", menuObject->transform(), false);
  menu->dailyRewardWidget = daily;
  // The menu was active when its fields were assigned, so it is switched off and on to attach its
  // handlers with the fields in place.
  menuObject->SetActive(false);
  menuObject->SetActive(true);
  UserDBManager::user->AddKey(3);
  EXPECT_EQ(menu->keyCountText->text, std::to_string(Keys()));

  // The controller goes first, so the menu is switched off with one of its event sources already
  // destroyed. It must still detach from the profile and the daily reward widget, which live on.
  Object::Destroy(controller->gameObject());
  Frames(1);
  menuObject->SetActive(false);  // the level controller is gone; the profile lives for the run
  EXPECT_EQ(UserDBManager::user->onChangeKeyCount.Count(), 1u) << "only the game screen's handler is left";
  EXPECT_EQ(daily->OnWidgetClose.Count(), 0u);
  const std::string shown = menu->keyCountText->text;
  // A further key change must leave the label as it was, which shows that the handler itself is
  // gone and not just uncounted.
  UserDBManager::user->AddKey(1);
  EXPECT_EQ(menu->keyCountText->text, shown);
}
