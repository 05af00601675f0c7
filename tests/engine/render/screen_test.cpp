/*
 * Draws small scenes through GL and compares single pixels, draw calls and the number of page
 * layers held. At() captures a new frame whenever it is called, so a change to the scene shows in
 * the next reading without a Step(). Scenes come from Square() or from a Sketch, whose function
 * fills the draw list by hand. The later tests use screens or devices of their own, because what
 * they hold depends on the frames drawn before, and so on the order of the captures.
 */
#include "engine/render/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace tf {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};
constexpr Color kRedColor{1, 0, 0, 1};

MATCHER_P(Looks, wanted, "") {
  *result_listener << fmt::format("{} {} {}", arg.r, arg.g, arg.b);
  // Leaves a little room for rounding in blending. Alpha is not compared, so expected pixels may
  // leave it out.
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

struct Sketch : Renderer {
  // Must be set before the first frame, since calling an empty function throws.
  std::function<void(DrawList&)> draw;

  void Draw(DrawList& list) override { draw(list); }
};

/// Draws through real GL, ten pixels to a world unit.
class Drawing : public EngineTest {
 protected:
  SceneObject& Square(std::string_view fields, std::string_view object = "") {
    // An empty argument leaves a trailing comma, which YAML allows in braces.
    return Make(fmt::format("{{SpriteRenderer: {{sprite: common/white, {}}}, {}}}", fields, object));
  }

  Pixel At(Vec2 point) { return At(point, screen); }
  static Pixel At(Vec2 point, Screen& on) {
    // The frame is 11.3 by 20 units with the origin in the middle. Rows count downwards, so y is
    // turned over: (1, 1) is read at about column 66, row 90.
    return on.Capture(113, 200).At(ToInt(56.5F + point.x * 10), ToInt(100 - point.y * 10));
  }

  // Declared before the screen so that it is opened first and closed last, as GL calls need its
  // context.
  std::unique_ptr<Window> window = std::move(*Window::Open(Window::Mode::offscreen));
  Screen screen;
};

TEST_F(Drawing, GoesByOrderThenDepthThenTree) {
  SceneObject& red = Square("color: red");
  SceneObject& blue = Square("color: blue");
  EXPECT_THAT(At({}), Looks(kBlue));
  blue.SetDepth(1);
  EXPECT_THAT(At({}), Looks(kRed));
  blue.Get<Renderer>()->order = DrawOrder::Parse("enemies+1").value();
  EXPECT_THAT(At({}), Looks(kBlue));
  // A depth of 501 outweighs one step of order. It also puts blue out of sight, which is why
  // nothing is left once red is switched off.
  blue.SetDepth(501);
  EXPECT_THAT(At({}), Looks(kRed));
  red.Get<Renderer>()->SetEnabled(false);
  EXPECT_THAT(At({}), Looks(kNothing));
}

TEST_F(Drawing, TheInterfaceStaysPutWhileTheFieldsCameraMoves) {
  const Camera& camera = *Make("{Camera: {halfHeight: 20}, position: [100, 0]}").Get<Camera>();
  Square("color: red", "position: [104, 8]");
  Square("color: blue, order: interface", "position: [-3, -3]");
  // Half a height of 20 gives 5 pixels to a unit, so red, at (4, 8) from the camera, appears where
  // (2, 4) lies in the usual view.
  EXPECT_THAT(At({2, 4}), Looks(kRed));
  EXPECT_THAT(At({-3, -3}), Looks(kBlue));
  // The 40 units of height span 1920 screen pixels, so 1080 pixels span 22.5 units and the right
  // edge is 11.25 from the camera.
  EXPECT_EQ(camera.ScreenToWorld({1080, 0}), Vec2(111.25F, -20));
}

TEST_F(Drawing, ALargeFillLooksLikeASmallOne) {
  Square("color: blue, fit: stretched, size: 40, order: ground");
  for (const char* look : {"color: lime", "color: '#ff000080'", "color: red, material: glow",
                           "color: red, material: {grey: 1, added: lime}"}) {
    SceneObject& square = Square(look);
    // The same square is read small and then 40 times larger, over the same ground, so any
    // difference comes from the way large fills are drawn.
    const Pixel small = At({});
    square.SetLocalScale(40);
    EXPECT_THAT(At({}), Looks(small)) << look;
    square.SetActive(false);
  }
}

TEST_F(Drawing, MaterialsColourWithoutBreakingTheBatch) {
  const std::pair<const char*, Pixel> kCases[] = {{"color: '#ff000080'", {128, 0, 127}},
                                                  {"color: red, material: glow", {255, 0, 255}},
                                                  {"color: clear, material: {added: white}", kBlue},
                                                  {"material: {tint: lime}, color: red", {0x8f, 0, 0}}};
  // The tiled ground is far larger than the view and must still share one draw call with the
  // squares. They stand 2 apart, so none is blended over another.
  Square("color: blue, fit: tiled, size: [4000, 4000], order: ground");
  for (int i = 0; i < Count(kCases); ++i) {
    Square(kCases[i].first, fmt::format("position: [0, {}]", 2 * i));
    EXPECT_THAT(At(Vec2(0, 2 * i)), Looks(kCases[i].second)) << kCases[i].first;
  }
  EXPECT_THAT(At({5.4F, -9.8F}), Looks(kBlue));
  EXPECT_EQ(screen.drawCalls(), 1);
}

TEST_F(Drawing, APictureFromAPngGreysFlashesAndWrapsRound) {
  const TemporaryFolder folder;
  Bitmap flag(384, 384, kRed);
  // Blue fills the upper right quarter, which tells left from right and top from bottom.
  flag.Paste(Bitmap(192, 192, kBlue), 192, 0);
  ASSERT_TRUE(flag.SavePng(folder.path() / "flag.png"));
  const std::string bytes = Files::Read(folder.path() / "flag.png").value();
  EXPECT_FALSE(Sprite::Decode(bytes.substr(0, bytes.size() / 2)));

  auto& renderer = *Square("").Get<SpriteRenderer>();
  renderer.sprite = Sprite::Decode(bytes);
  EXPECT_THAT(At({1, 1}), Looks(kBlue));
  // The offset counts in picture widths and wraps, so -2.5 acts as half a width and the two upper
  // quarters change places.
  renderer.material.offset = {-2.5F, 0};
  EXPECT_THAT(At({1, 1}), Looks(kRed));
  EXPECT_THAT(At({-1, 1}), Looks(kBlue));
  renderer.material.SetColor("_Black", {0.4F, 0.4F, 0.4F, 0.4F});
  // The offset still holds, so this spot is red; adding 0.4 * 255 = 102 leaves red full and lifts
  // the other two.
  EXPECT_THAT(At({1, 1}), Looks(Pixel{255, 102, 102}));
  renderer.material = {};
  renderer.material.SetFloat("_EffectAmount", 1);
  // Red weighs about 0.3 in the grey, and 0.3 * 255 is 76.5.
  EXPECT_THAT(At({-1, -1}), Looks(Pixel{77, 77, 77}));
}

TEST_F(Drawing, ClipsNestAndALaterWriteReachesTheDevice) {
  Texture glyphs(kPageSize, kPageSize);
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    // The two clips share only the quarter where x and y are both positive, so each of the two
    // dark readings below is cut off by a different one.
    list.PushClip({{0, -9}, {9, 9}});
    list.PushClip({{-9, 0}, {9, 9}});
    list.DrawTexture(glyphs, {{10, 110}, {74, 174}}, {{-3, -3}, {3, 3}}, {}, {});
    list.PopClip();
    list.PopClip();
  };
  EXPECT_THAT(At({1, 1}), Looks(kNothing));
  glyphs.Write(10, 110, Bitmap(64, 64, kRed));
  // A second write far from the first must not make the first one go missing.
  glyphs.Write(500, 900, Bitmap(8, 8, kBlue));
  EXPECT_THAT(At({1, 1}), Looks(kRed));
  EXPECT_THAT(At({-1, 1}), Looks(kNothing));
  EXPECT_THAT(At({1, -1}), Looks(kNothing));
}

TEST_F(Drawing, HoldsThePagesOfTheFrameAndReadsADroppedOneAgain) {
  Screen drawn(GlDevice::PageRoom::drawnPages);
  constexpr Pixel kLime{0, 255, 0, 255};
  const std::array kLooks{kRed, kBlue, kLime};
  std::array<Texture, 3> pages{Texture(kPageSize, kPageSize), Texture(kPageSize, kPageSize),
                               Texture(kPageSize, kPageSize)};
  for (int i = 0; i < Count(pages); ++i) pages[i].Write(0, 0, Bitmap(8, 8, kLooks[i]));
  std::vector<int> shown;
  const auto sketch = [&](std::string_view order) {
    auto& sketch = World::Create("sketch").Add<Sketch>();
    sketch.order = DrawOrder::Parse(order).value();
    sketch.draw = [&](DrawList& list) {
      for (int i = 0; i < Count(shown); ++i) {
        const Vec2 corner(2 * i - 4, 0);
        // The drawn texels lie 2 inside the 8 by 8 patch, so that filtering does not mix in the
        // blank texels around it.
        list.DrawTexture(pages[shown[i]], {{2, 2}, {6, 6}}, {corner, corner + Vec2(1, 1)}, {}, {});
      }
    };
  };
  // The two orders are drawn by different cameras, so every shown page is used twice in a frame.
  sketch("enemies");
  sketch("interface");
  const auto look = [&](int i) { return At(Vec2(2 * i - 3.5F, 0.5F), drawn); };

  // One page drawn by both cameras takes one layer, and the array keeps one spare.
  shown = {0, 0};
  EXPECT_THAT(look(1), Looks(kRed));
  EXPECT_EQ(drawn.pageCapacity(), 2);
  // A new scene's pages take the place of the old when they do not fit beside them.
  shown = {1, 2};
  EXPECT_THAT(look(0), Looks(kBlue));
  EXPECT_THAT(look(1), Looks(kLime));
  EXPECT_EQ(drawn.pageCapacity(), 3);
  // A page that comes back into view is read again, into the spare layer.
  shown = {1, 2, 0};
  EXPECT_THAT(look(2), Looks(kRed));
  EXPECT_EQ(drawn.pageCapacity(), 3);
  EXPECT_EQ(drawn.drawCalls(), 2);
}

TEST_F(Drawing, APageDrawnSmallIsKeptFromHalfItsSizeAndReadWholeWhenDrawnLarger) {
  Screen drawn(GlDevice::PageRoom::drawnPages);
  // Stripes one texel wide, which only the full size shows.
  Texture page(kPageSize, kPageSize);
  for (int x = 0; x < 64; x += 2) page.Write(x, 0, Bitmap(1, 64, kRed));
  for (int x = 1; x < 64; x += 2) page.Write(x, 0, Bitmap(1, 64, kBlue));
  Rect texels{{0, 0}, {64, 64}};
  float size = 2;
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    list.DrawTexture(page, texels, {{-size / 2, -size / 2}, {size / 2, size / 2}}, {}, {});
  };
  // The 64 texels cover 20 pixels, so red and blue stripes blend into an even mix.
  EXPECT_THAT(At({}, drawn), Looks(Pixel{128, 0, 128}));
  EXPECT_EQ(drawn.pageCapacity(1), 2);
  EXPECT_EQ(drawn.pageCapacity(0), 0);
  // What is written later reaches the smaller copy.
  page.Write(0, 0, Bitmap(64, 64, kBlue));
  EXPECT_THAT(At({}, drawn), Looks(kBlue));

  for (int x = 0; x < 16; x += 2) page.Write(x, 0, Bitmap(1, 16, kRed));
  texels = {{0, 0}, {16, 16}};
  size = 8;
  // Now 16 texels cover 80 pixels, 5 each. This point is 2.5 pixels from the left edge, the middle
  // of the first stripe, which is red.
  const Pixel stripe = At({-3.75F, 0}, drawn);
  EXPECT_GT(stripe.r, 200) << stripe.b;
  EXPECT_LT(stripe.b, 55);
  EXPECT_EQ(drawn.pageCapacity(0), 2);
}

TEST_F(Drawing, APageKeptFromHalfItsSizeLooksAsOneKeptWhole) {
  // Stripes one texel wide, which only the full size shows, drawn about half as large as they are, turned or not: the
  // upper page alone, the lower one also drawn larger in a corner, which keeps it whole.
  std::array<Texture, 2> pages{Texture(kPageSize, kPageSize), Texture(kPageSize, kPageSize)};
  for (Texture& page : pages) {
    for (int x = 0; x < 128; ++x) page.Write(x, 0, Bitmap(1, 128, x % 2 == 0 ? kRed : kBlue));
  }
  float texelsPerPixel = 1, degrees = 0;
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    // Makes the square 128 / texelsPerPixel pixels wide, so a step of 2 draws it at exactly half
    // its size.
    const float half = 6.4F / texelsPerPixel;
    for (int i = 0; i < 2; ++i) {
      // The places are 10 units apart, which is exactly 100 rows, so rows 50 and 150 sample the
      // same spots of their pages.
      const Affine place = Affine::From({0, 5 - 10 * i}, degrees);
      list.DrawTexture(pages[i], {{0, 0}, {128, 128}}, {{-half, -half}, {half, half}}, place, {});
    }
    list.DrawTexture(pages[1], {{0, 0}, {4, 4}}, {{-5.6F, -9.9F}, {-4.6F, -8.9F}}, {}, {});
  };
  for (const float turn : {0.0F, 20.0F, 45.0F}) {
    // A new screen for each turn forgets that the upper page was read whole at the end of the last
    // one.
    Screen drawn(GlDevice::PageRoom::drawnPages);
    degrees = turn;
    // Smaller, then larger, so that the upper page is read whole only once it must be.
    for (const float step : {2.1F, 2.0F, 1.97F, 1.95F, 1.94F, 1.93F, 1.9F, 1.85F}) {
      texelsPerPixel = step;
      const Bitmap frame = drawn.Capture(113, 200);
      for (int x = 40; x < 70; ++x) {
        ASSERT_THAT(frame.At(x, 50), Looks(frame.At(x, 150))) << turn << " " << step << " " << x;
      }
      if (step == 2.1F && turn == 0) EXPECT_EQ(drawn.pageCapacity(1), 2);
    }
  }
}

TEST_F(Drawing, PagesDrawnInTurnStayInOneBatch) {
  Screen drawn(GlDevice::PageRoom::drawnPages);
  std::array<Texture, 2> pages{Texture(kPageSize, kPageSize), Texture(kPageSize, kPageSize)};
  int pairs = 1;
  // As a crowd drawn in turn from a page read whole and a page drawn small.
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    for (int i = 0; i < pairs; ++i) {
      // Four texels over 10 pixels are enlarged and need the full size, while the other page's 64
      // over 10 do not.
      list.DrawTexture(pages[0], {{0, 0}, {4, 4}}, {{-1, -1}, {0, 0}}, {}, {});
      list.DrawTexture(pages[1], {{0, 0}, {64, 64}}, {{0, 0}, {1, 1}}, {}, {});
    }
  };
  drawn.Capture(113, 200);
  EXPECT_EQ(drawn.pageCapacity(1), 2);
  EXPECT_EQ(drawn.drawCalls(), 2);
  // Once they would break the batch many times over, both are kept whole.
  pairs = 20;
  drawn.Capture(113, 200);
  // Twenty pairs would change between the two sizes 39 times, so keeping both pages whole saves
  // nearly all the calls.
  EXPECT_EQ(drawn.drawCalls(), 1);
}

TEST_F(Drawing, WithAGraphicsCardEveryPageHasItsLayerFromTheFirstFrame) {
  Screen roomy(GlDevice::PageRoom::everyPage);
  // One layer for each page file of the shipped atlas and one spare. The three pages below need at
  // least three layers.
  const int everyPage = Count(Atlas::Shipped().pageFiles) + 1;
  std::array<Texture, 3> pages{Texture(kPageSize, kPageSize), Texture(kPageSize, kPageSize),
                               Texture(kPageSize, kPageSize)};
  int shown = 1;
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    for (int i = 0; i < shown; ++i) list.DrawTexture(pages[i], {{0, 0}, {64, 64}}, {{0, 0}, {1, 1}}, {}, {});
  };
  roomy.Capture(113, 200);
  // Drawn small, a page still keeps its full size.
  EXPECT_EQ(roomy.pageCapacity(), everyPage);
  EXPECT_EQ(roomy.pageCapacity(1), 0);
  // Pages that come later fit beside the first, in the same array and the same batch.
  shown = 3;
  roomy.Capture(113, 200);
  EXPECT_EQ(roomy.pageCapacity(), everyPage);
  EXPECT_EQ(roomy.drawCalls(), 1);
}

TEST_F(Drawing, WithAGraphicsCardTheArrayIsNeverReplaced) {
  GlDevice device(1, GlDevice::PageRoom::everyPage);
  const std::array kLooks{kRed, kBlue, Pixel{0, 255, 0, 255}};
  std::vector<std::unique_ptr<GlTexture>> pages;
  const auto make = [&](int drawn, int arriving) {
    // Only the first level gets counts; the others are left at zero by the initializer.
    const std::array<GlDevice::PageCount, kPageLevels> counts{{{.drawn = drawn, .arriving = arriving}}};
    device.MakeRoomForPages(counts);
    for (int i = 0; i < arriving; ++i) {
      const int look = Count(pages);
      pages.push_back(device.CreateTexture(kPageSize, kPageSize));
      // Filling just the top rows is enough, as only the top left corner is drawn.
      pages.back()->Write(0, Bitmap(kPageSize, kPagePadding, kLooks[look]));
    }
  };
  make(1, 1);
  // More pages than were counted, such as a second page of letters: the first takes the spare layer, and the one
  // beyond the array draws apart, in a call of its own.
  make(3, 2);
  // The array was made for one page and a spare, and stays so even though three pages are now in
  // use.
  EXPECT_EQ(device.pageCapacity(), 2);
  std::vector<GlVertex> corners;
  std::vector<GlRun> runs;
  for (int i = 0; i < Count(pages); ++i) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      // A few texels of the page's top left corner, which holds its look.
      const Vec2 texel = corner * 1e-3F;
      corners.push_back({.x = static_cast<float>(i) + corner.x,
                         .y = corner.y,
                         .u = texel.x,
                         .v = texel.y,
                         .tint = {255, 255, 255, 255}});
    }
    runs.push_back({.texture = pages[i].get(), .quadCount = 1});
  }
  // The frame is one pixel high and one pixel wide for each page, so pixel i shows page i.
  device.BeginFrame({Count(pages), 1}, {0, 0, 0, 1});
  device.Draw(corners, runs, {0, 0, Count(pages), 1});
  EXPECT_EQ(device.drawCalls(), 2);
  const Bitmap frame = device.ReadFrame();
  for (int i = 0; i < Count(pages); ++i) {
    EXPECT_FALSE(pages[i]->IsLost()) << i;
    EXPECT_THAT(frame.At(i, 0), Looks(kLooks[i])) << i;
  }
}

TEST_F(Drawing, AFullSizeFrameDrawnInTheWindowLooksAsOneDrawnOffScreen) {
  Square("color: blue, fit: stretched, size: 40, order: ground");
  World::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
    list.PushClip({{0, 0}, {9, 9}});
    list.DrawStretched(Sprite::White(), {{-3, -3}, {3, 3}}, {}, Material{.tint = kRedColor});
    list.PopClip();
  };
  // The offset from the window's corner matters: the clip has to move with it, or the red square
  // would be cut in the wrong place.
  const Viewport letterboxed{30, 20, 113, 200};
  screen.Show(letterboxed);
  const std::optional<Bitmap> shown = screen.ReadShown();
  ASSERT_TRUE(shown) << "the frame was drawn off screen and copied";
  const Bitmap captured = screen.Capture(113, 200);
  for (const Vec2& point : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-5, -5)}) {
    const int x = ToInt(56.5F + point.x * 10), y = ToInt(100 - point.y * 10);
    EXPECT_THAT(shown->At(x, y), Looks(captured.At(x, y))) << point.x << " " << point.y;
  }
  // Makes sure that the red square was drawn at all, as two equally empty frames would agree as
  // well.
  EXPECT_THAT(captured.At(66, 90), Looks(kRed));
}

}  // namespace

}  // namespace tf
