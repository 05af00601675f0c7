#include "core/catalogue/game_settings.h"
#include "core/events/event_dispatcher.h"
#include "core/notices/game_layout.h"
#include "core/save/game_datas.h"
#include "engine/settings.h"
#include "online/analytics/game_analytics.h"
#include "online/kits/local_kits.h"
#include "online/online_test.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

TEST_F(OnlineTest, ARunsEventsReachACappedLog) {
  GameAnalytics::LogEventWinGame(9);
  Start();
  GameAnalytics::LogEventPlayGame(3);
  GameAnalytics::LogEventPlayGameWithMinute(3, 1);
  GameAnalytics::LogEventDefeatGame(3, 2);
  GameAnalytics::LogEventWinGame(4);
  EXPECT_THAT(Events(),
              testing::ElementsAre("level_Play_Choose {level_Choose:3}", "play_game_stage_3 {stage:3,minute:1}",
                                   "level_failed {lose_game_stage_:3,minute:2}", "level_passed {win_game:4}"));

  GameAnalytics::LogEventClickButton(std::string(LocalAnalyticsKit::kMostBytes, '\xff'));
  GameAnalytics::LogEventWinGame(5);
  EXPECT_THAT(Events(), testing::ElementsAre("level_passed {win_game:5}"));
}

TEST_F(OnlineTest, SignInOffersToTryAgainUntilItWorks) {
  OpenPlainScene();
  std::string order;
  const Callback<> onSuccess(kNoOwner, [&] { order += "success "; });
  const Callback<> onFail(kNoOwner, [&] { order += "fail "; });
  EventDispatcher::AddEvent(EventID::ServiceChanged, kNoOwner, [&] { order += "changed"; });

  Settings::Current().networkReachable = false;
  GameService::SignInService(onSuccess, onFail);
  Tap("ConfirmPopup/Cancel");
  GameService::SignInService(onSuccess, onFail);
  Tap("ConfirmPopup/Ok");
  EXPECT_FALSE(ServiceManager::IsSignInService());
  Settings::Current().networkReachable = true;
  Tap("ConfirmPopup/Ok");
  EXPECT_TRUE(GameLayout::Instance->process->IsActive());
  Step();

  EXPECT_EQ(order, "fail success changed");
  EXPECT_FALSE(GameLayout::Instance->process->IsActive());
  EXPECT_TRUE(ServiceManager::IsSignInService());
  EXPECT_EQ(GameDatas::playerName(), ServiceManager::GetUser().userName);
}

TEST_F(OnlineTest, TheUserKeepsOneIdAndASignInOutlivesItsScene) {
  Start();
  GameService::SignInService({&World::Create("board"), [] { ADD_FAILURE() << "its owner has gone"; }});
  World::Roots().back()->Destroy();
  Global<World>().FreeDestroyed();
  Step();
  EXPECT_FALSE(GameLayout::Instance->process->IsActive());
  const std::string id = ServiceManager::GetUser().id;
  EXPECT_FALSE(id.empty());

  Relaunch();
  Start();
  EXPECT_FALSE(ServiceManager::IsSignInService());
  GameSettings::SetValue(false, true, false);
  EXPECT_TRUE(ServiceManager::IsSignInService());
  EXPECT_EQ(ServiceManager::GetUser().id, id);
  EXPECT_EQ(ServiceManager::GetUser().userName, desktop.name);
}

}  // namespace
}  // namespace tf
