/*
 * Checks what the player is told or asked: notices, confirmations, tooltips, toasts, the advert
 * countdown, the version prompt and the screen shown without a network. The tests open these
 * through the static calls the game uses, then look for the popup in the world or through
 * Popup_UIs, and answer by calling its handlers or pushing pointer events. The fixture builds a
 * scene first and counts callbacks in runs. Several tests stop time, because these windows have to
 * work while the game is paused.
 */
#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/notices/ads_confirm.h"
#include "core/notices/game_layout.h"
#include "core/notices/game_notice.h"
#include "core/notices/game_purchaser.h"
#include "core/notices/popups.h"
#include "core/save/game_datas.h"
#include "core/scenes/version_checker.h"
#include "engine/settings.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/input.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::HasSubstr;

class NoticesTest : public EngineTest {
 protected:
  NoticesTest() {
    Make("extends: ui/scene");
    Step();
  }

  // Searches inactive objects too, so that it also finds the popup while it is closed.
  static PopupConfirm& Confirm() { return *World::Find<PopupConfirm>(Inactive::include); }
  void Touch() {
    Input::Push(PointerEvent{0, PointerPhase::began, {5, 5}});
    Input::Push(PointerEvent{0, PointerPhase::ended, {5, 5}});
    // Both halves of the tap are queued together, and the steps let the interface take them in.
    Step(2);
  }

  int runs = 0;
  Callback<> count{kNoOwner, [this] { ++runs; }};
};

TEST_F(NoticesTest, SpendingTakesThePriceOrSaysWhatIsMissing) {
  // One row for each currency, held as function pointers, so that the same steps run on all three.
  const struct {
    void (*use)(int, const Callback<>&);
    int (*balance)();
    void (*setBalance)(int);
    const char* popup;
  } currencies[] = {
      // This scene has no shop, so the prompts offer none.
      {GamePurchaser::UseGold, GameDatas::Gold, GameDatas::SetGold, "NoticePopup"},
      {GamePurchaser::UseGem, GameDatas::Gem, GameDatas::SetGem, "NoticePopup"},
      {GamePurchaser::UseAncientCoin, GameDatas::AncientCoin, GameDatas::SetAncientCoin, "NoticePopup"},
  };
  for (const auto& currency : currencies) {
    runs = 0;
    // From 99 the first purchase leaves 49. The second costs 50, so it opens the notice and takes
    // nothing. The third costs exactly 49 and has to succeed, which makes two callbacks in all.
    currency.setBalance(99);
    currency.use(50, count);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
    currency.use(50, count);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening(currency.popup));
    EXPECT_EQ(currency.balance(), 49);
    currency.use(49, count);
    EXPECT_EQ(runs, 2);
    // The notice has to be closed, or the next currency would fail its check that no popup is
    // open.
    World::Find<PopupNotice>()->Object().SetActive(false);
  }
}

TEST_F(NoticesTest, AnAnswerMayAskTheNextQuestion) {
  // The second question is asked from inside the answer to the first. Closing the popup after that
  // callback had run would shut the new question as well. Here count is the callback for
  // cancelling.
  GameNotice::PushConfirm("first", {kNoOwner, [this] { GameNotice::PushConfirm("second", {}, count); }});
  Confirm().OnOk();
  ASSERT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
  EXPECT_EQ(Confirm().describeText->text, "second");
  Confirm().OnCancel();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
}

TEST_F(NoticesTest, ATooltipOpensTowardsTheMiddleAndIgnoresAnEarlyTouch) {
  Time::SetScale(0);
  Description& tooltip = *Popup_UIs::OpenPopup<Description>("Description");
  // Pairs of the place asked for and the place given. At 3 the board stays put; 3.5 is too far
  // right, so it moves 3 units left to 0.5, and -4 moves 3 units right to -1.
  for (const auto& [asked, placed] : {std::pair{3.0F, 3.0F}, {3.5F, 0.5F}, {-4.0F, -1.0F}}) {
    tooltip.Setup({asked, 1}, "tip");
    EXPECT_EQ(tooltip.board->Position(), Vec2(placed, 1));
  }
  // Comes before timeDelay has passed, so it must not close the tooltip; the same touch after the
  // delay does.
  Touch();
  StepSeconds(tooltip.timeDelay);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening());
  Touch();
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
}

TEST_F(NoticesTest, AToastDoesNotCreepUpTheScreen) {
  const SceneObject& toast = Make("extends: ui/overlay").Get<GameLayout>()->UIToastText->Object();
  Time::SetScale(0);
  GameLayout::ShowToastText("one");
  const Vec2 rest = toast.LocalPosition();
  StepSeconds(1);
  ASSERT_GT(toast.LocalPosition().y, rest.y);
  GameLayout::ShowToastText("two");
  // A second toast has to start again from the resting place. If it started from where the first
  // had drifted to, each new one would appear higher up.
  EXPECT_EQ(toast.LocalPosition(), rest);
  EXPECT_NEAR(StepUntil([&] { return !toast.IsActive(); }), 66, 3);
}

TEST_F(NoticesTest, TheAdvertCountdownActsAtZero) {
  AdsConfirmManager::Confirm(count);
  StepSeconds(2.5F);
  // Nobody answers the popup: nothing has run after 2.5 seconds, and by 3.5 the callback has run
  // by itself and the popup is closed.
  EXPECT_EQ(runs, 0);
  StepSeconds(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
}

TEST_F(NoticesTest, OnlyANewerVersionOffersTheStore) {
  FakeDesktop desktop;
  Settings::Current().storeUrl = "https://store.example/app";
  auto& checker = World::Create("checker").Add<VersionChecker>();
  // None of these is newer: an added .0 makes an equal version, 0.0.1 is older, and junk cannot be
  // read as a version.
  for (const std::string& version : {Device::ApplicationVersion() + ".0", std::string("0.0.1"), std::string("junk")}) {
    checker.OnGetVersion(version);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening()) << version;
  }
  checker.OnGetVersion("10.2");
  EXPECT_THAT(Confirm().describeText->text, HasSubstr("<color=#FF0000FF>10.2</color>"));
  Confirm().OnOk();
  // The app's id is added to the configured store address as a query.
  EXPECT_THAT(desktop.openedUrls, testing::ElementsAre("https://store.example/app?id=org.treadfall.game"));
}

TEST_F(NoticesTest, WithoutANetworkTheGameStandsUntilARetryFindsOne) {
  GameLayout& overlay = *Make("extends: ui/overlay").Get<GameLayout>();
  overlay.CheckInternet();
  EXPECT_FALSE(overlay.IsNoInternet());

  Settings::Current().networkReachable = false;
  overlay.CheckInternet();
  // A retry that still finds no network must leave the game stopped.
  overlay.ReTryLoadInternet();
  EXPECT_TRUE(overlay.IsNoInternet());
  EXPECT_EQ(Time::Scale(), 0);

  Settings::Current().networkReachable = true;
  overlay.ReTryLoadInternet();
  EXPECT_FALSE(overlay.IsNoInternet());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tf
