/*
 * Checks what a draw list makes of the pictures put into it, without drawing them: which shading
 * each quad gets, and which quads are dropped because something opaque covers them. Begin() starts
 * the list afresh for a view, the fills follow, and the runs and vertices are then counted, four
 * vertices to a quad.
 */
#include "engine/render/draw_list.h"

#include "support/engine_test.h"

namespace tf {
namespace {

/// A view 20 units square round the origin, where a unit square is a small picture and a fill of 15 a large one.
class Listing : public EngineTest {
 protected:
  Listing() { list.Begin(Rect::Around({}, Vec2(20))); }

  void Fill(float size, const Material& material = {}, float degrees = 0) {
    list.DrawStretched(Sprite::White(), Rect::Around({}, Vec2(size)), Affine::From({}, degrees), material);
  }

  std::vector<Shading> Shadings() const {
    std::vector<Shading> shadings;
    // Repeats a run's shading once for each quad, so the result does not depend on how quads are
    // grouped.
    for (const DrawList::Run& run : list.runs()) shadings.insert(shadings.end(), run.quadCount, run.shading);
    return shadings;
  }

  DrawList list;
};

TEST_F(Listing, OnlyAPictureWithAnEffectInSightTakesTheDearerShader) {
  const auto with = [](auto change) {
    Material material;
    change(material);
    return material;
  };
  // A value counts, not the mere use of a field: shine is an effect at 0.5 and scanLine at 0, but
  // neither is at 1.
  const std::pair<Material, Shading> kCases[] = {
      {{}, Shading::picture},
      {with([](Material& m) { m.shine = 1; }), Shading::picture},
      {with([](Material& m) { m.scanLine = 1; }), Shading::picture},
      {with([](Material& m) { m.glow = 1; }), Shading::picture},
      {with([](Material& m) { m.tint = {1, 0, 0, 0.5F}; }), Shading::picture},
      {with([](Material& m) { m.shine = 0.5F; }), Shading::effects},
      {with([](Material& m) { m.scanLine = 0; }), Shading::effects},
      {with([](Material& m) { m.grey = 0.5F; }), Shading::effects},
      {with([](Material& m) { m.added = {1, 0, 0, 1}; }), Shading::effects},
  };
  for (int i = 0; i < Count(kCases); ++i) {
    list.Begin(Rect::Around({}, Vec2(20)));
    Fill(1, kCases[i].first);
    EXPECT_EQ(Shadings(), std::vector{kCases[i].second}) << "case " << i;
  }
}

TEST_F(Listing, AnOpaqueFillOverTheWholeViewLeavesOutWhatLiesBeneath) {
  const auto beneath = [this](const std::function<void()>& cover) {
    list.Begin(Rect::Around({}, Vec2(20)));
    Fill(1);
    Fill(15);
    cover();
    // More than one quad left means that something beneath the cover was kept.
    return Count(list.vertices()) > 4;
  };
  EXPECT_FALSE(beneath([this] { Fill(21); }));
  // A square turned by 45 degrees reaches the view's corners only from a side of 20 * 1.414, about
  // 28.3. So 30 covers the view, while 22 does not, though its bounding box would.
  EXPECT_FALSE(beneath([this] { Fill(30, {}, 45); }));
  EXPECT_TRUE(beneath([this] { Fill(19); }));
  EXPECT_TRUE(beneath([this] { Fill(22, {}, 45); }));
  EXPECT_TRUE(beneath([this] { Fill(21, Material{.tint = {1, 1, 1, 0.9F}}); }));
  EXPECT_TRUE(beneath([this] {
    list.PushClip(Rect::Around({}, Vec2(4)));
    Fill(21);
    list.PopClip();
  }));
}

}  // namespace
}  // namespace tf
