#include "playtest/legibility.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace tf {
namespace {

// The gallery fails a shot by these figures, so they must be what the player sees: every scale above, the
// shrinking that fits a text in its box, and the smallest of its letters.
class LegibilityTest : public EngineTest {
 protected:
  void SetUp() override {
    canvas = &Make(R"(
Canvas: {}
children:
  Plain: {Element: {size: [400, 100]}, Text: {text: Swarm, size: 40}}
  Halved:
    scale: 0.5
    Element: {size: [400, 400]}
    children:
      Label: {Element: {size: [400, 100]}, Text: {text: Swarm, size: 44}}
      Press: {Element: {size: [300, 120]}, Button: {}}
  Squeezed: {Element: {size: [120, 60]}, Text: {text: Thunderstruck, size: 40}}
  Tagged: {Element: {size: [400, 100]}, Text: {text: "<sprite name=star> <size=24>x</size>9", size: 40}}
  Picture: {Element: {size: [400, 100]}, Text: {text: "<sprite name=star>", size: 40}}
)");
    Element::LayOut(*canvas);
  }

  Text& TextAt(const std::string& path) { return *canvas->Find(path)->Get<Text>(); }

  SceneObject* canvas = nullptr;
};

TEST_F(LegibilityTest, ATextIsAsHighAsItsSmallestLetterShows) {
  EXPECT_FLOAT_EQ(ShownTextHeight(TextAt("Plain")), 40);
  EXPECT_FLOAT_EQ(ShownTextHeight(TextAt("Halved/Label")), 22);
  Text& squeezed = TextAt("Squeezed");
  ASSERT_LT(squeezed.Arranged().scale, 1);
  EXPECT_FLOAT_EQ(ShownTextHeight(squeezed), 40 * squeezed.Arranged().scale);
  EXPECT_FLOAT_EQ(ShownTextHeight(TextAt("Tagged")), 24);
  EXPECT_EQ(ShownTextHeight(TextAt("Picture")), 0);
}

TEST_F(LegibilityTest, AButtonTakesTouchesInItsShownRectangle) {
  const Vec2 size = ShownTouchSize(*canvas->Find("Halved/Press")->Get<Button>());
  EXPECT_FLOAT_EQ(size.x, 150);
  EXPECT_FLOAT_EQ(size.y, 60);
}

}  // namespace
}  // namespace tf
