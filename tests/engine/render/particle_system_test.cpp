/*
 * Plays particle systems made from text descriptions and checks how long they last, where their
 * particles go and which colliders they report. Positions are found by drawing the system into a
 * list and reading the quads back.
 */
#include "engine/render/particle_system.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class Particles : public EngineTest {
 protected:
  /// The middle of each particle that would be drawn.
  static std::vector<Vec2> Shown(SceneObject& object) {
    DrawList list;
    list.Begin(Rect::Around({}, Vec2(100)));
    object.Get<ParticleSystem>()->Draw(list);
    std::vector<Vec2> middles;
    // A particle is a quad of four vertices, and the first and third are opposite corners, so
    // their mean is its middle. Rounding hides small differences in timing.
    for (int i = 0; i < Count(list.vertices()); i += 4) {
      const GlVertex &a = list.vertices()[i], &b = list.vertices()[i + 2];
      middles.push_back(glm::round(Vec2(a.x + b.x, a.y + b.y) / 2.0F));
    }
    return middles;
  }
};

TEST_F(Particles, AnEffectWaitsForItsLastParticleAndReplaysAtEachActivation) {
  SceneObject& effect = Make(R"(
    Effect: {}
    ParticleSystem: {duration: 1, emitters: {sprite: common/white, burst: 3, rate: 10, life: 0.5}}
    children:
      endless: {ParticleSystem: {loop: true, duration: 1, emitters: {sprite: common/white, rate: 5}}})");
  for (int life = 0; life < 2; ++life) {
    effect.SetActive(true);
    Step();
    EXPECT_EQ(Shown(effect).size(), 3);
    Time::SetScale(0);
    Step(200);
    Time::SetScale(1);
    // The last particles are born near 1 second and live 0.5, which makes about 90 frames. The 200
    // frames at scale 0 must not count, nor may the endless child hold the effect back.
    EXPECT_NEAR(StepUntil([&] { return !effect.IsActive(); }), 90, 7);
  }
}

TEST_F(Particles, FollowTheirObjectUnlessLeftBehind) {
  SceneObject& effect = Make(R"(
    scale: 2
    ParticleSystem:
      emitters:
        - {sprite: common/white, burst: 1, life: 9, angle: 90, speed: 2}
        - {sprite: common/white, burst: 1, life: 9, angle: 0, speed: 2, leftBehind: true})");
  Step();
  effect.SetPosition({-10, 0});
  StepSeconds(1);
  // The object's scale doubles the speed to 4 units a second. The first particle moves along with
  // its object to x = -10; the other keeps to where it was born.
  EXPECT_THAT(Shown(effect), testing::ElementsAre(Vec2(-10, 4), Vec2(4, 0)));
}

TEST_F(Particles, EachReportsAColliderOnceAsItComesToTouchIt) {
  Make("{name: ahead, layer: Enemy, position: [3, 0], CircleCollider: {}}");
  Make("{name: friend, layer: Hero, position: [2, 0], CircleCollider: {}}");
  auto& system = *Make("ParticleSystem: {emitters: {sprite: common/white, burst: 2, life: 2, angle: 0, speed: 3}}")
                      .Get<ParticleSystem>();
  system.collidesWith = LayerMask::Named({"Enemy"});
  std::vector<std::string> met;
  system.onCollision.Add(kNoOwner, [&](Collider& other) { met.push_back(other.Object().name); });
  StepSeconds(3);
  // Each particle spends many frames inside the circle but reports it once, so two particles give
  // two lines. The friend's layer is not in the mask.
  EXPECT_THAT(met, testing::ElementsAre("ahead", "ahead"));
}

}  // namespace

}  // namespace tf
