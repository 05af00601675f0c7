/*
 * Puts native adverts through loading, display, retry and tapping, using views built from content
 * templates. The fixture adds the templates, and each view names the slot "slot", which a loader
 * of the same adsID fills. Tests that need control of the answers install the scripted kit before
 * the game starts, trigger a load, and then answer it by hand. Time moves only when a test steps
 * it, so retries, batches and countdowns are checked at chosen moments.
 */
#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/settings.h"
#include "online/adverts/ad_manager.h"
#include "online/adverts/native_ad_views.h"
#include "online/adverts/native_ads_manager.h"
#include "online/online_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

// Accepts both registrations and does nothing more, so a test sets only the fields that it wants
// shown.
struct PlainAd : NativeAd {
  bool RegisterIcon(SceneObject&) override { return true; }
  bool RegisterCallToAction(SceneObject&) override { return true; }
};

class NativeAdvertsTest : public OnlineTest {
 protected:
  NativeAdvertsTest() {
    // The body text starts as "old", so a test can tell a description that was filled from one
    // that was left alone.
    Global<Library>().AddText("test", R"(
entries:
  item:
    Canvas: {}
    NativeAdsItem: {ids: slot, content: content, img: content, headline: content, description: body}
    children:
      content: {Image: {}, Text: {}, children: {body: {Text: {text: old}}}}
  banner:
    NativeAdsBanner: {ids: slot, clickObject: .}
  delay:
    CircleDelay: {timeDelay: 2, timeText: circle, circleImg: circle, closeObject: close}
    children: {circle: {Image: {}, Text: {}}, close: {}}
)");
  }

  static NativeAdHandler& AddLoader(const std::string& name) {
    auto& loader = World::Create(name).Add<NativeAdHandler>();
    // Both ids are the name, so the kit's list of loads shows directly which loader asked.
    loader.adsID = loader.android_adUnitId = name;
    AdManager::Instance()->primaryMediation->totalNatives.emplace_back(&loader);
    return loader;
  }
  static NativeAdsItem& AddItem() { return *Template::Load("test/item").Instantiate()->Get<NativeAdsItem>(); }
};

TEST_F(NativeAdvertsTest, EveryViewOfASlotIsFilledWithPicturesRescaled) {
  ScriptedAdvertKit& kit = ScriptAdverts();
  Start();
  NativeAdHandler& loader = AddLoader("slot");
  const NativeAdsItem& early = AddItem();
  EXPECT_FALSE(early.content->IsActive());
  // Pictures are brought to a height of 200 with their shape kept: 600 by 300 becomes 400 by 200.
  // A width that would round to nothing stays at 1, as for 1 by 900, and a picture without height
  // shows as 0 by 0.
  const std::pair<Vec2, Vec2> sizes[] = {{{600, 300}, {400, 200}},
                                         {{150, 300}, {100, 200}},
                                         {{200, 200}, {200, 200}},
                                         {{1, 900}, {1, 200}},
                                         {{300, 0}, {0, 0}}};
  for (const auto& [given, shown] : sizes) {
    loader.LoadAd();
    const auto ad = std::make_shared<PlainAd>();
    ad->headline = "Buy treads";
    ad->images.emplace_back(static_cast<int>(given.x), static_cast<int>(given.y));
    kit.answerNative(ad, std::nullopt);
    // One view was made before any advert came and the other is made after the answer; both must
    // show the latest advert.
    for (const NativeAdsItem* view : {&early, &std::as_const(AddItem())}) {
      EXPECT_TRUE(view->content->IsActive());
      EXPECT_EQ(view->headline->text, "Buy treads");
      // The advert has no description, so the template's text stays.
      EXPECT_EQ(view->description->text, "old");
      EXPECT_EQ(glm::round(view->img->sprite.canvasSize()), shown);
    }
  }
  EXPECT_FALSE(Template::Load("test/banner").Instantiate()->IsActive());
}

TEST_F(NativeAdvertsTest, AFailedLoadIsRetriedWhileTheNetworkLasts) {
  ScriptedAdvertKit& kit = ScriptAdverts();
  Start();
  const LogCapture log;
  NativeAdHandler& loader = AddLoader("slot");
  std::string outcomes;
  // This callback stays with the loader through the retry, so it hears both failures and gives
  // "--".
  loader.LoadAdThen({kNoOwner, [&](bool loaded) { outcomes += loaded ? "+" : "-"; }});
  // A load is already under way, so this second request is ignored and its callback never runs.
  loader.LoadAdThen({kNoOwner, [&](bool) { outcomes += "dropped"; }});
  kit.answerNative(nullptr, "no fill");
  // The retry has gone out by now and has replaced the kit's stored callback, so the next answer
  // belongs to the second load.
  StepSeconds(10.1F);
  kit.answerNative(nullptr, "no fill");
  Settings::Current().networkReachable = false;
  // With the network gone, 21 seconds pass without a third load.
  StepSeconds(21);
  EXPECT_EQ(outcomes, "--");
  EXPECT_THAT(kit.nativeLoads, ElementsAre("slot", "slot"));
  EXPECT_THAT(Events(), ElementsAre("NativeFailed {loadFaile:slot}", "NativeFailed {loadFaile:slot}"));
}

TEST_F(NativeAdvertsTest, ATapOnALocalAdvertLoadsTheNext) {
  Start();
  // A view that is destroyed before the advert arrives must not upset the load that follows.
  AddItem().Object().Destroy();
  AddLoader("slot").LoadAd();
  Step();
  Tap(AddItem().img->Object());
  Step(3);
  EXPECT_THAT(Events(),
              ElementsAre("NativeApiSuccess {Success:slot}", "NativeApiCall {}", "NativeApiSuccess {Success:slot}"));
}

TEST_F(NativeAdvertsTest, ABatchLoadsOneASecondWithTheLongLoaderFirst) {
  ScriptedAdvertKit& kit = ScriptAdverts();
  Start();
  auto& manager = World::Create("natives").Add<NativeAdsManager>();
  // Both lists are still empty here, and the manager has to cope with that.
  manager.LoadFirstAds();
  manager.LoadAllAds();
  StepSeconds(1);

  manager.nativeItems = {&AddLoader("a"), &AddLoader("b")};
  manager.nativeHideLongLoaders = {&AddLoader("long")};
  manager.LoadAllAds();
  // Only two loads fit into 1.6 seconds at one a second, so "b" is still waiting.
  StepSeconds(1.6F);
  EXPECT_THAT(kit.nativeLoads, ElementsAre("long", "a"));
  EXPECT_EQ(manager.GetHandle("long"), manager.nativeHideLongLoaders[0]);

  const LogCapture log;
  World::Create("second").Add<NativeAdsManager>();
  EXPECT_EQ(NativeAdsManager::Instance(), &manager);
  EXPECT_TRUE(log.Contains("Instance already set for type NativeAdsManager"));
}

TEST_F(NativeAdvertsTest, TheCloseControlWaitsForTheCountdown) {
  Start();
  const auto& delay = *Template::Load("test/delay").Instantiate()->Get<CircleDelay>();
  // The ring fills with the time passed: 1.5 of 2 seconds gives 0.75. At 2.1 seconds the countdown
  // is over and the close control appears.
  StepSeconds(1.5F);
  EXPECT_EQ(delay.timeText->text, "1");
  EXPECT_NEAR(delay.circleImg->fillAmount, 0.75F, 0.02F);
  EXPECT_FALSE(delay.closeObject->IsActive());
  StepSeconds(0.6F);
  EXPECT_TRUE(delay.closeObject->IsActive());
}

}  // namespace
}  // namespace tf
