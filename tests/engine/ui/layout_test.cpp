/*
 * Lays out elements from YAML and compares their boxes in whole pixels. Each test shows a tree
 * under a canvas, reads boxes by path, then may change an object and step a frame before reading
 * again. The numbers are for a screen of 1080 by 1920 pixels with its origin at the bottom left.
 */
#include "engine/ui/element.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class LayoutTest : public EngineTest {
 protected:
  void Show(const std::string& children) { canvas = &Make("Canvas: {}\nchildren:\n" + children); }

  /// Left, bottom, width and height on the screen.
  std::array<int, 4> BoxOf(std::string_view path) {
    const Rect box = Element::WorldBoxOf(*canvas->Find(path));
    // World units are 96 pixels and the canvas is centred on the world's origin, so half the
    // screen, 540 and 960, is added to the corner but not to the size.
    return {RoundToInt(box.min.x * 96 + 540), RoundToInt(box.min.y * 96 + 960), RoundToInt(box.Size().x * 96),
            RoundToInt(box.Size().y * 96)};
  }

  SceneObject* canvas = nullptr;
};

TEST_F(LayoutTest, AnchorsPlaceEdgesAndAMovedElementKeepsItsOffset) {
  Show(R"(
  corner: {position: [-20, -30], Element: {anchor: topRight, size: [100, 50]}, children: {plain: {}}}
  strip: {active: false, Element: {anchor: fillBottom, size: [0, 200], margin: [10, 40], pivot: 0}}
)");
  EXPECT_EQ(BoxOf("corner"), (std::array{960, 1840, 100, 50}));
  EXPECT_EQ(BoxOf("corner/plain"), BoxOf("corner"));
  EXPECT_EQ(BoxOf("strip"), (std::array{10, 40, 1060, 200}));

  canvas->Find("corner")->SetPosition({0, 0});
  // Moving centres the 100 wide box on 540, with its right edge at 590. The element is anchored at
  // the top right, so widening it to 300 grows it leftwards, to 590 - 300 = 290.
  canvas->Find("corner")->Get<Element>()->size.x = 300;
  Step();
  EXPECT_EQ(BoxOf("corner"), (std::array{290, 935, 300, 50}));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenAndARowSharesItsSpareRoom) {
  Show(R"(
  list:
    Element: {anchor: fillTop}
    Layout: {spacing: 10, padding: 20}
    children:
      first: {Element: {size: 100}}
      badge: {Element: {size: 500, floating: true}}
      row:
        Element: {anchor: fillWidth}
        Layout: {flow: row, spacing: 40}
        children:
          icon: {Element: {size: [200, 80]}}
          rest: {Element: {anchor: fillWidth, size: [0, 60]}}
)");
  // The height is 100 + 80 for the children, 10 between them and 2 * 20 of padding. The floating
  // badge takes no room. In the row, rest gets 1040 - 200 - 40 = 800.
  EXPECT_EQ(BoxOf("list"), (std::array{0, 1690, 1080, 230}));
  EXPECT_EQ(BoxOf("list/first"), (std::array{490, 1800, 100, 100}));
  EXPECT_EQ(BoxOf("list/row/rest"), (std::array{260, 1720, 800, 60}));

  canvas->Find("list/first")->SetActive(false);
  Step();
  EXPECT_EQ(BoxOf("list/row/icon"), (std::array{20, 1820, 200, 80}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  Show(R"(
  grid:
    Element: {anchor: topLeft, size: [320, 0]}
    Layout: {flow: grid, spacing: 10, align: topLeft}
    children:
      cell$n: {repeat: 4, Element: {size: 100}}
)");
  // Three cells and two gaps fill 3 * 100 + 2 * 10 = 320 exactly, so the fourth wraps and the
  // height is 210.
  EXPECT_EQ(BoxOf("grid"), (std::array{0, 1710, 320, 210}));
  EXPECT_EQ(BoxOf("grid/cell3"), (std::array{220, 1820, 100, 100}));
  EXPECT_EQ(BoxOf("grid/cell4"), (std::array{0, 1710, 100, 100}));
}

}  // namespace
}  // namespace tf
