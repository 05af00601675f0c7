/*
 * Tests the path of a rewarded advert, from the remote configuration that switches adverts on,
 * through loading and showing, to the payment. Some tests use the local kit, which draws a card on
 * screen; others install a ScriptedAdvertKit and call its stored callbacks by hand, which fixes
 * the moment of each answer. An empty callback there means that the kit was never asked. The
 * fixture counts payments in paid, so a missing or a double payment shows at once.
 */
#include "core/language/language_manager.h"
#include "engine/settings.h"
#include "online/adverts/ad_manager.h"
#include "online/adverts/second_mediation.h"
#include "online/kits/local_advert_kit.h"
#include "online/kits/local_kits.h"
#include "online/online_test.h"
#include "online/remote_config/remote_configs.h"
#include "platform/store.h"

namespace tf {
namespace {

using testing::ElementsAre;

/// Serves the settings' values, or what a server put in their place, unless told to fail.
struct FailingRemoteConfigKit : LocalRemoteConfigKit {
  void CheckDependencies(Callback<void(DependencyStatus)> done) override { ServiceKits::Answer(done, dependencies); }
  void Fetch(TimeSpan mostCacheAge, Callback<void(FetchStatus)> done) override {
    // Success goes through the local kit, which does the actual fetch; the other statuses are
    // answered here without fetching anything.
    if (fetch == FetchStatus::success) return LocalRemoteConfigKit::Fetch(mostCacheAge, std::move(done));
    ServiceKits::Answer(done, fetch);
  }
  std::string GetText(const std::string& key) const override {
    // Presence of the key decides, not its text, so an empty string can be served in place of a
    // setting.
    const auto found = served.find(key);
    return found == served.end() ? LocalRemoteConfigKit::GetText(key) : found->second;
  }

  DependencyStatus dependencies = DependencyStatus::available;
  FetchStatus fetch = FetchStatus::success;
  std::map<std::string, std::string> served;
};

class AdvertsTest : public OnlineTest {
 protected:
  // The owner ties the reward to an object's life: once that object is gone, the payment must not
  // run. With kNoOwner there is no such tie.
  void Ask(const Referent* owner = kNoOwner) {
    AdManager::Instance()->ShowRewardEvent({owner, [this] { ++paid; }}, "chest_shop");
  }

  /// The kit keeps no share of it.
  static std::weak_ptr<ScriptedAdvertKit::Ad> Serve(ScriptedAdvertKit& kit) {
    // The local share ends with this method, so the weak pointer returned tells whether the game
    // still holds the advert. A load must be pending, since its stored callback is what delivers
    // the advert.
    auto ad = std::make_shared<ScriptedAdvertKit::Ad>();
    kit.answerLoad[AdFormat::rewarded](ad, std::nullopt);
    return ad;
  }

  // The order matters. The scripted kit has to be in place before Start, and the waterfall has to
  // be replaced before the kit's start is answered, because that answer sets off the first load.
  ScriptedAdvertKit& StartScripted(std::vector<std::string> waterfall = {"only"}) {
    ScriptedAdvertKit& kit = ScriptAdverts();
    Start();
    World::Find<RewardedAdController>()->adUnitIdAndroid = std::move(waterfall);
    kit.answerStart(std::vector<AdvertKit::Adapter>());
    return kit;
  }

  int paid = 0;
};

TEST_F(AdvertsTest, TheCardPaysOnClosingInAnySceneEvenWhilePaused) {
  OpenPlainScene();
  // Game time stands still from here on, yet the card must count down and pay. After 2.9 seconds
  // it still has no Close button, and the second round shows that another advert follows the
  // first.
  Time::SetScale(0);
  for (int round = 1; round <= 2; ++round) {
    Ask();
    StepSeconds(2.9F);
    EXPECT_TRUE(Find("advert_card"));
    EXPECT_FALSE(Find("advert_card/Close"));
    EXPECT_EQ(paid, round - 1);
    Tap("advert_card/Close");
    Step(3);
    EXPECT_EQ(paid, round);
    EXPECT_FALSE(Find("advert_card"));
  }
  EXPECT_THAT(Events(), testing::IsSupersetOf({"show_rewarded_ads {show_rewarded_ads:chest_shop_1}",
                                               "show_rewarded_ads_sucess {show_rewarded_ads_sucess:chest_shop_1}"}));
}

TEST_F(AdvertsTest, ARefusedRequestShowsAToastAndPaysNothing) {
  const struct {
    const char* settings;
    const char* toast;
    const char* logged;
  } cases[] = {
      {"networkReachable: false", "No Internet!", "FetchComplete was unsuccessful"},
      {"remoteValues: {in_game_ads_enabled: false}", "Reward Faild!", "SetConfig AdManager... True"},
      {"remoteValues: {in_game_reward_enabled: false}", "Reward Faild!", "SetConfig AdManager... False"},
  };
  for (const auto& [settings, toast, logged] : cases) {
    SCOPED_TRACE(settings);
    Files::Write(Files::DataDir() / "settings.yaml", settings);
    // The settings file is written before the relaunch so that the new launch reads it, and the
    // log capture exists before Start because the expected line is logged during startup.
    Relaunch();
    const LogCapture log;
    Start();
    Ask();
    Step(5);
    EXPECT_TRUE(log.Contains(logged));
    EXPECT_TRUE(ShowsText(toast));
    EXPECT_FALSE(Find("advert_card"));
  }
  EXPECT_EQ(paid, 0);
  EXPECT_THAT(Events(), testing::IsEmpty());
}

// Playing offline is no fault of the game's, so it logs no error.
TEST_F(AdvertsTest, AFailedFetchIsNotRepeatedWhenTheNetworkReturns) {
  const int errors = Log::ErrorCount();
  Settings::Current().networkReachable = false;
  const ScriptedAdvertKit& kit = ScriptAdverts();
  Start();
  // The network returns only after startup has failed to fetch. Half a minute later the kit still
  // has not been asked to start, so the adverts stay off for this launch.
  Settings::Current().networkReachable = true;
  StepSeconds(30);
  Ask();
  EXPECT_TRUE(ShowsText("Reward Faild!"));
  EXPECT_FALSE(kit.answerStart);
  EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(AdvertsTest, AKitThatCannotFetchLeavesTheAdvertsOff) {
  const struct {
    DependencyStatus dependencies;
    FetchStatus fetch;
    std::map<std::string, std::string> served;
    const char* logged;
  } cases[] = {
      {DependencyStatus::unavailable,
       FetchStatus::success,
       {},
       "Could not resolve all of the service kit's dependencies"},
      {DependencyStatus::available, FetchStatus::pending, {}, "RemoteConfigs Retrieval hasn't finished."},
      {DependencyStatus::available, FetchStatus::failure, {}, "FetchComplete was unsuccessful"},
      {DependencyStatus::available, FetchStatus::success, {{"in_game_level_show_ads", "4.5"}}, "no whole number"},
      {DependencyStatus::available, FetchStatus::success, {{"m_firstInterstitialOffset", ""}}, "no whole number"},
  };
  // Each row breaks one step: the dependencies, the fetch, or the parsing of a value. Both 4.5 and
  // an empty text fail as whole numbers, and one such value is enough to keep the advert kit from
  // starting.
  for (const auto& [dependencies, fetch, served, logged] : cases) {
    SCOPED_TRACE(logged);
    Relaunch();
    auto remote = std::make_unique<FailingRemoteConfigKit>();
    remote->dependencies = dependencies;
    remote->fetch = fetch;
    remote->served = served;
    // The relaunch comes before this, and Start after it, so that the startup under test runs
    // against the replaced kit.
    ServiceKits::Current().remoteConfig = std::move(remote);
    const ScriptedAdvertKit& kit = ScriptAdverts();
    const LogCapture log;
    Start();
    Step(5);
    Ask();
    EXPECT_TRUE(log.Contains(logged));
    EXPECT_TRUE(ShowsText("Reward Faild!"));
    EXPECT_FALSE(kit.answerStart) << "the advert kit was started";
  }
  EXPECT_EQ(paid, 0);
}

TEST_F(AdvertsTest, TheWaterfallRetriesInGameTimeAndNeverGoesBack) {
  ScriptedAdvertKit& kit = StartScripted({"high", "low"});
  const auto& loads = kit.loads[AdFormat::rewarded];
  kit.answerLoad[AdFormat::rewarded](nullptr, "no fill");
  // No advert is loaded yet, so the request ends in a toast. It is not queued, and the advert that
  // arrives later must not pay for it.
  Ask();
  EXPECT_TRUE(ShowsText("Rewarded ad is not ready yet.!"));
  StepSeconds(9.9F);
  // The retry waits ten seconds of game time. The 9.9 seconds so far count, the five paused ones
  // do not, and the 0.2 after the pause complete the wait, which loads the second unit.
  Time::SetScale(0);
  StepSeconds(5);
  EXPECT_THAT(loads, ElementsAre("high"));
  Time::SetScale(1);
  StepSeconds(0.2F);
  kit.answerLoad[AdFormat::rewarded](nullptr, "no fill");
  StepSeconds(10.1F);
  // Closing an advert loads the next one. That load asks for "low" again, as did the retry after
  // the last unit failed, so "high" is requested once.
  Serve(kit).lock()->onClosed();

  EXPECT_THAT(loads, ElementsAre("high", "low", "low", "low"));
  EXPECT_EQ(paid, 0) << "the request that found no advert is dropped for good";
  EXPECT_EQ(Events().at(0), "show_rewarded_ads_Faild {show_rewarded_ads_Faild:_1}");
  EXPECT_EQ(Events().at(1), "show_rewarded_ads {show_rewarded_ads:chest_shop_1}");
}

TEST_F(AdvertsTest, PaysOnceAndOnlyALivingOwnerWhoseAdvertOpened) {
  ScriptedAdvertKit& kit = StartScripted();
  const LogCapture log;

  const auto failing = Serve(kit);
  Ask();
  failing.lock()->onFailedToOpen("broken");
  // The advert's own callback is still on the way out at this point, so the game may not drop its
  // share yet. It is released by the time a later advert has been shown, as checked further down.
  EXPECT_FALSE(failing.expired()) << "freed inside its own callback";
  EXPECT_TRUE(log.Contains("failed to open full screen content with error : broken"));
  // This advert closes without a request of its own, so it must not pay for the one that failed to
  // open.
  Serve(kit).lock()->onClosed();
  EXPECT_EQ(paid, 0);

  const auto outlasting = Serve(kit);
  // The owner belongs to the scene that is replaced next, so it is gone when the advert closes and
  // the reward is dropped.
  Ask(&World::Create("board"));
  OpenPlainScene();
  outlasting.lock()->onClosed();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(failing.expired());

  const auto watched = Serve(kit);
  Ask();
  watched.lock()->onClosed();
  // A further advert closing with no new request leaves the count at one.
  Serve(kit).lock()->onClosed();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdvertsTest, TheKitStartsWhateverConsentSaysAndLoadsWhatItCan) {
  const LogCapture log;
  // With no rewarded units there is nothing to load for that format, but the others load before
  // consent has been answered.
  ScriptedAdvertKit& kit = StartScripted({});
  EXPECT_THAT(kit.loads[AdFormat::rewarded], testing::IsEmpty());
  EXPECT_THAT(kit.loads[AdFormat::appOpen], ElementsAre("local/app_open"));

  // An error ends the consent step and no form is requested. An empty error means success and
  // leads to the form, whose own failure is logged.
  kit.answerConsent("consent is down");
  EXPECT_FALSE(kit.answerForm);
  kit.answerConsent(std::nullopt);
  kit.answerForm("no form");
  EXPECT_TRUE(log.Contains("consent is down") && log.Contains("no form"));

  kit.answerLoad[AdFormat::interstitial](nullptr, "no fill");
  // Eleven seconds exceed the ten after which a rewarded load is retried, so a single entry shows
  // that interstitials are not retried that way.
  StepSeconds(11);
  EXPECT_THAT(kit.loads[AdFormat::interstitial], ElementsAre("local/interstitial"));
}

TEST_F(AdvertsTest, TheStandByReportsARequestAndShowsNothing) {
  Start();
  AdManager::Instance()->adController = World::Find<SecondMediation>();
  Ask();
  Step(5);
  EXPECT_FALSE(Find("advert_card"));
  EXPECT_EQ(paid, 0);
  EXPECT_THAT(Events(), ElementsAre("show_rewarded_ads {show_rewarded_ads:chest_shop_1}"));
}

TEST_F(AdvertsTest, TheFirstLaunchIsRecordedOnce) {
  Start();
  // The second launch comes three days later and must leave the stored date alone, so the distance
  // from the first launch reads 3.
  clock.Advance(TimeSpan::FromDays(3));
  Relaunch();
  Start();
  EXPECT_EQ(Store::Current().GetString("FirstLaunchDate"), "2024-03-06");
  EXPECT_EQ(Store::Current().GetInt("DayCount"), 1);
  EXPECT_EQ(RemoteConfigs::GetDaysSinceFirstLaunch(), 3);
  // A date that cannot be parsed counts as zero days and not as an error.
  Store::Current().SetString("FirstLaunchDate", "once upon a time");
  EXPECT_EQ(RemoteConfigs::GetDaysSinceFirstLaunch(), 0);
}

TEST_F(AdvertsTest, TheGamesOwnTipSpeaksTheLanguageChosenAfterItCame) {
  OpenPlainScene();
  std::shared_ptr<NativeAd> tip;
  LocalAdvertKit().LoadNative("shop", {kNoOwner, [&](std::shared_ptr<NativeAd> ad, const KitError&) { tip = ad; }});
  // The callback writes to a local variable, so the test has to wait for the answer before it goes
  // on.
  WaitUntil("the tip", [&] { return tip != nullptr; });
  // The same advert object is read after each switch, so its texts must follow the language and
  // not be fixed on arrival. English comes last to match the literal below.
  for (const std::string language : {"Spanish", "English"}) {
    LanguageManager::SetLanguage(language);
    EXPECT_EQ(tip->headline, LanguageManager::GetText("advert_title_drive"));
    EXPECT_EQ(tip->body, LanguageManager::GetText("advert_tip_drive"));
  }
  EXPECT_EQ(tip->headline, "Keep rolling");
}

}  // namespace
}  // namespace tf
