/*
 * Builds small pieces of interface from inline templates and drives them with frames, pointer
 * presses and key presses. What is checked is mostly how parts affect each other: a press against
 * a running glide, a lifted control against the shade and its list, or two buttons that want the
 * same key. A few tests cover plain values, such as the counts of rewards and the scale of the
 * canvas.
 */
#include "core/catalogue/gift.h"
#include "core/tutorial/ui_activate_tutorial.h"
#include "core/widgets/canvas_ratio_adjuster.h"
#include "core/widgets/count_down.h"
#include "core/widgets/equipment_preview.h"
#include "core/widgets/image_parts.h"
#include "core/widgets/rewards_list.h"
#include "core/widgets/scroll_rect_fixed.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using InterfaceKitTest = EngineTest;

// A press here falls on the centred list.
constexpr Vec2 kMiddle{540, 960};

// `repeat` makes Row1 to Row12, so that the list has content to scroll through.
constexpr const char* kLongList = R"(
extends: ui/list
Canvas: {}
Element: {anchor: centre, size: 600}
children:
  Content:
    children:
      Row$n: {repeat: 12, extends: ui/button}
)";

TEST_F(InterfaceKitTest, ACountdownReportsEachRealSecondAndThenEnds) {
  auto& countDown = World::Create("timer").Add<CountDown>();
  std::string heard;
  const auto start = [&](int seconds) {
    countDown.Action(TimeSpan::FromSeconds(seconds),
                     {kNoOwner, [&](TimeSpan left) { heard += std::to_string(left.seconds()); }},
                     {kNoOwner, [&] { heard += "!"; }});
  };
  Time::SetScale(0);
  // The first countdown reports its 9 at once and is replaced before a frame passes, so neither
  // its later seconds nor its end are heard.
  start(9);
  start(3);
  // 3 seconds are 180 frames, although the time scale is 0.
  EXPECT_EQ(StepUntil([&] { return heard.ends_with('!'); }), 180);
  // A countdown of 0 still reports its 0 and ends within the call, without waiting for a frame.
  start(0);
  EXPECT_EQ(heard, "93210!0!");
}

TEST_F(InterfaceKitTest, AListGlidesToItsPlaceUntilItIsPressed) {
  auto& list = *Make(kLongList).Get<ScrollRectFixed>();
  list.SetPosition({0, 1}, {0, 0.35F}, 0);
  StepSeconds(3);
  EXPECT_NEAR(list.normalizedPosition().y, 0.35F, 0.001F);

  list.SetPosition({0, 1}, 0);
  Step(5);
  // Pressed 5 frames into the glide from the top. Two seconds later the list must still be
  // partway, so the glide has not carried on.
  Input::Push(PointerEvent{0, PointerPhase::began, kMiddle});
  StepSeconds(2);
  EXPECT_THAT(list.normalizedPosition().y, testing::AllOf(testing::Gt(0.4F), testing::Lt(0.7F)));
}

TEST_F(InterfaceKitTest, ALiftedControlIsHitAboveTheShadeAndHoldsItsListStill) {
  SceneObject& list = Make(kLongList);
  SceneObject& shade = Make("{extends: ui/dimmer, Canvas: {order: interface+2}}", &list);
  SceneObject& row = *list.Find("Content/Row2");
  Step();
  // Lifting takes effect at once, whereas after RemoveLayer a frame is stepped before the shade is
  // hit again.
  UIActivateTutorial::SetLayer(row);
  EXPECT_EQ(Ui::TopHit(Ui::ScreenPointOf(row)), &row);
  EXPECT_FALSE(list.Get<ScrollView>()->IsEnabled());
  UIActivateTutorial::RemoveLayer(row);
  Step();
  EXPECT_EQ(Ui::TopHit(Ui::ScreenPointOf(row)), &shade);
  EXPECT_TRUE(list.Get<ScrollView>()->IsEnabled());
}

TEST_F(InterfaceKitTest, OneKeyPressClicksOnlyTheUncoveredButton) {
  // The upper button is listed first, so the lower one looks at the key after it has gone.
  SceneObject& canvas = Make(R"(
Canvas: {}
children:
  Upper: {extends: ui/close_button, with: {onClick: '.:SetActive(false)'}, Canvas: {order: interface+1}}
  Lower: {extends: ui/close_button, with: {onClick: '.:SetActive(false)'}}
)");
  // The first press closes only Upper. With that gone, the second press reaches Lower.
  for (const bool lowerStays : {true, false}) {
    Step();
    Input::Push(KeyEvent{Key::escape, true});
    Input::Push(KeyEvent{Key::escape, false});
    Step(2);
    EXPECT_FALSE(canvas.Find("Upper")->IsActive());
    EXPECT_EQ(canvas.Find("Lower")->IsActive(), lowerStays);
  }
}

TEST_F(InterfaceKitTest, RewardsShowTheirCountsInPlaceOfTheLastOnes) {
  Make("PoolingManager: {}");
  auto& list = *Make("extends: ui/rewards").Get<RewardsList>();
  Gift* gold = LoadRecord<Gift>("gifts/gold");
  list.Setup(GiftsOf({{gold, 7}, {gold, 7}, {gold, 7}, {gold, 7}}));
  // The second list is shorter, so the fourth view of the first must not remain. A count of 1 is
  // shown as no text.
  list.Setup(GiftsOf({{gold, 1}, {gold, 2}, {gold, 25000}}));
  std::vector<std::string> counts;
  for (const GiftPrefab* view : list.Object().GetAllInChildren<GiftPrefab>()) counts.push_back(view->countText->text);
  EXPECT_THAT(counts, ElementsAre("", "2", "25.0k"));
}

TEST_F(InterfaceKitTest, TheRatioAdjusterMatchesTheHeightOfAWideViewAndTheWidthOfATallOne) {
  SceneObject& canvas = World::Create("canvas");
  canvas.Add<Canvas>();
  const Vec2 standard = canvas.LocalScale();
  auto& adjuster = canvas.Add<CanvasRatioAdjuster>();
  EXPECT_FLOAT_EQ(canvas.LocalScale().x, standard.x);
  // The view is 2 times the standard width and 1 times its height, and the smaller ratio wins.
  // Reversed, the larger one does: 2 here, and 2400 / 1920 = 1.25 for the tall view.
  EXPECT_FLOAT_EQ(adjuster.ScaleFor({2160, 1920}), 1);
  EXPECT_FLOAT_EQ(adjuster.ScaleFor({1080, 2400}), 1);
  adjuster.isReversed = true;
  EXPECT_FLOAT_EQ(adjuster.ScaleFor({2160, 1920}), 2);
  EXPECT_FLOAT_EQ(adjuster.ScaleFor({1080, 2400}), 1.25F);
}

TEST_F(InterfaceKitTest, AnIndexOutOfRangeKeepsThePicture) {
  SceneObject& frame = Make("{Image: {}, ImageUI: {sprs: [ui/cast/scout, ui/title/logo]}}");
  // Index 1 picks the logo; 2 and -1 lie outside the two sprites and change nothing.
  for (const int index : {1, 2, -1}) frame.Get<ImageUI>()->SetIndex(index);
  EXPECT_EQ(frame.Get<Image>()->sprite, Sprite::Find("ui/title/logo"));
}

}  // namespace
}  // namespace tf
