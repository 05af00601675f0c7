/*
 * Covers the services behind the game: singleton components, the analytics log and signing in. Two
 * small components record what they see while a scene wakes, which shows when a singleton is found
 * and set up. The sign-in tests switch the network setting, tap the popup and step frames, and a
 * string collects the callbacks in the order in which they ran.
 */
#include "core/catalogue/game_settings.h"
#include "core/events/event_dispatcher.h"
#include "core/notices/game_layout.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/settings.h"
#include "online/analytics/game_analytics.h"
#include "online/kits/local_kits.h"
#include "online/online_test.h"
#include "online/sign_in/service_manager.h"
#include "online/singleton.h"

namespace tf {
namespace {

struct Lonely : Singleton<Lonely> {
  // Counts the calls of OnInitialize, which should come to one for the copy in use.
  int hooks = 0;

  void OnInitialize() override { ++hooks; }

  DESCRIBE(Lonely, Component)
};

/// Asks for the Lonely before that has woken.
struct LonelyReader : Component {
  void OnWake() override {
    // Has to be asked before Instance, which finds the component and sets it up.
    registered = Lonely::Exists();
    found = Lonely::Instance();
    hooksSeen = found ? found->hooks : 0;
  }

  bool registered = true;
  Ref<Lonely> found;
  int hooksSeen = 0;

  DESCRIBE(LonelyReader, Component)
};

REGISTER(Lonely, LonelyReader);

TEST_F(OnlineTest, ASingletonIsFoundBeforeItWakesAndInitialisesEachCopyOnce) {
  // The reader comes first so that it wakes while Lonely is still asleep.
  Global<Library>().AddText("scenes/Lonely", "children: {reader: {LonelyReader: {}}, first: {Lonely: {}}}");
  StartAt("Lonely");
  const Ref<Lonely> first = Find("first")->Get<Lonely>();
  const LonelyReader& reader = *Find("reader")->Get<LonelyReader>();
  EXPECT_FALSE(reader.registered);
  EXPECT_EQ(reader.found, first);
  EXPECT_EQ(reader.hooksSeen, 1);
  EXPECT_EQ(first->hooks, 1) << "its own wake ran the hook again";

  const LogCapture log;
  Lonely& second = World::Create("second").Add<Lonely>();
  EXPECT_TRUE(log.Contains("[SingletonComponent] Instance already set for type Lonely"));
  EXPECT_EQ(Lonely::Instance(), first);
  // A spare copy is not initialised while another is the instance.
  EXPECT_EQ(second.hooks, 0);

  first->Object().Destroy();
  Step();
  EXPECT_FALSE(Lonely::Exists());
  // Once the first is gone, asking for the instance finds the second and runs its hook only then.
  EXPECT_EQ(Lonely::Instance(), &second);
  EXPECT_EQ(second.hooks, 1);

  second.Object().Destroy();
  Step();
  EXPECT_EQ(Lonely::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("[SingletonComponent] Returning null instance for component of type Lonely."));
}

TEST_F(OnlineTest, ARunsEventsReachACappedLog) {
  // Sent before the game starts, so it must not appear in the log below.
  GameAnalytics::LogEventWinGame(9);
  Start();
  GameAnalytics::LogEventPlayGame(3);
  GameAnalytics::LogEventPlayGameWithMinute(3, 1);
  GameAnalytics::LogEventDefeatGame(3, 2);
  GameAnalytics::LogEventWinGame(4);
  EXPECT_THAT(Events(),
              testing::ElementsAre("level_Play_Choose {level_Choose:3}", "play_game_stage_3 {stage:3,minute:1}",
                                   "level_failed {lose_game_stage_:3,minute:2}", "level_passed {win_game:4}"));

  // The name alone is as long as the cap. Afterwards the log holds only the event that follows:
  // the four earlier ones and this one are gone.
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
  // Cancelling is what reports the failure.
  Tap("ConfirmPopup/Cancel");
  GameService::SignInService(onSuccess, onFail);
  // Still offline, so trying again only brings the popup back and calls neither callback.
  Tap("ConfirmPopup/Ok");
  EXPECT_FALSE(ServiceManager::IsSignInService());
  Settings::Current().networkReachable = true;
  Tap("ConfirmPopup/Ok");
  EXPECT_TRUE(GameLayout::Instance->process->IsActive());
  // The sign-in finishes a frame later; success is reported before the change event.
  Step();

  EXPECT_EQ(order, "fail success changed");
  EXPECT_FALSE(GameLayout::Instance->process->IsActive());
  EXPECT_TRUE(ServiceManager::IsSignInService());
  EXPECT_EQ(GameDatas::playerName(), ServiceManager::GetUser().userName);
}

TEST_F(OnlineTest, TheUserKeepsOneIdAndASignInOutlivesItsScene) {
  Start();
  GameService::SignInService({&World::Create("board"), [] { ADD_FAILURE() << "its owner has gone"; }});
  // The newest root is the board, the callback's owner. It is freed before the step that finishes
  // the sign-in, so the callback must be skipped while the waiting sign is still taken down.
  World::Roots().back()->Destroy();
  Global<World>().FreeDestroyed();
  Step();
  EXPECT_FALSE(GameLayout::Instance->process->IsActive());
  const std::string id = ServiceManager::GetUser().id;
  EXPECT_FALSE(id.empty());

  // The id has to survive a restart, while being signed in does not until the settings call below.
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
