/*
 * Fires each kind of shot at dummies that record the damage they take, then checks hits, path,
 * size and lifetime. Arm builds a shot from YAML at the origin, gives it 10 damage and aims it at
 * the Enemy layer; a test then adjusts its fields and fires it, since those settings have to be in
 * place first. Most tests step until the shot goes inactive and read its last position and the
 * dummies' lists afterwards. Pooled objects named "mark" stand in for effects, so effects can be
 * counted.
 */
#include "core/pools/pooling_manager.h"
#include "engine/physics/rigid_body.h"
#include "play/dummy.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/bullet_curve.h"
#include "play/projectiles/bullet_rain.h"
#include "play/projectiles/burn.h"
#include "play/projectiles/growing_shot.h"
#include "play/projectiles/lightning_strike.h"
#include "play/projectiles/matrix_bullet.h"
#include "play/projectiles/pointer_connect.h"
#include "play/projectiles/saw_bumerang.h"
#include "play/projectiles/strike.h"
#include "play/projectiles/tornado_storm.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Projectiles : public EngineTest {
 protected:
  Projectiles() {
    // Comes before the shots, which draw their effects from the pool.
    Make("PoolingManager: {}");
    AddContent("test/mark", "name: mark");
  }

  /// A shot at the origin that deals 10.
  template <class T>
  T& Arm(const std::string& yaml) {
    T& shot = *Make(yaml).Get<T>();
    shot.damager = {10};
    shot.layerTarget = LayerMask::Named({"Enemy"});
    return shot;
  }
  template <class T>
  T& ArmStraight(std::string_view component, std::string_view mover = "{}") {
    // Doubled braces are literal YAML braces; the two single pairs take the mover's settings and
    // the shot's component, in that order.
    return Arm<T>(
        fmt::format("{{extends: play/shots/straight, with: {{sprite: play/shots/bolt}}, PointerMovement: {}, {}}}",
                    mover, component));
  }

  int StepUntilGone(const Component& shot) {
    return StepUntil([&] { return !shot.Object().IsActive(); });
  }
  static int Marks() {
    return static_cast<int>(
        std::ranges::count(World::FindAll<ObjectPooled>(), "mark", [](auto* p) { return p->Object().name; }));
  }
};

TEST_F(Projectiles, ABulletPiercesAndPushesAllInItsWayAndFliesTwentyUnits) {
  Dummy &first = Dummy::At({2, 0}), &second = Dummy::At({9, 0}), &box = Dummy::At({5, 0}, "Box");
  // Gives the push something to act on: the dummy has to end up beyond 9.2, having started at 9.
  second.Object().Add<RigidBody>();
  auto& bullet = ArmStraight<Bullet>("Bullet: {explosiveSource: test/mark}");
  bullet.Fire({3, 0});
  StepUntilGone(bullet);
  // The range is 20 whatever the length of the vector passed to Fire.
  EXPECT_EQ(bullet.Position(), Vec2(20, 0));
  EXPECT_THAT(first.hits, ElementsAre(10));
  EXPECT_THAT(box.hits, IsEmpty());
  EXPECT_GT(second.Position().x, 9.2F);
  EXPECT_EQ(Marks(), 3);
}

TEST_F(Projectiles, EachKindMeetsAWallInItsOwnWay) {
  Make("{layer: Wall, position: [5, 0], EdgeCollider: {points: [[0, -9], [0, 9]], trigger: true}}");
  Dummy &onTheWay = Dummy::At({2, 0}), &byTheWall = Dummy::At({5, 1});
  // Naming a blocking layer does not stop a plain bullet, which also needs useBlock. The freezing
  // and area shots below stop with the layer alone.
  auto& free = ArmStraight<Bullet>("Bullet: {}", "{layerBlock: Wall}");
  auto& blocked = ArmStraight<Bullet>("Bullet: {}", "{layerBlock: Wall, useBlock: true}");
  auto& frost = ArmStraight<BulletFreeze>("BulletFreeze: {}", "{layerBlock: Wall}");
  auto& area = ArmStraight<BulletAOE>("BulletAOE: {Range: 2}", "{layerBlock: Wall}");
  frost.timeFreeze = 3;
  // A damage of its own makes this shot's hits recognisable: the dummy on the way must show no 7,
  // as the area shot wounds only where it ends.
  area.damager = {7};
  for (PiercingShot* shot : std::initializer_list<PiercingShot*>{&free, &blocked, &frost}) shot->Fire({1, 0});
  area.Fire({1, 0});
  // The free bullet flies farthest, so the others have met the wall by the time it is gone.
  StepUntilGone(free);

  EXPECT_EQ(free.Position().x, 20);
  for (const Component* shot : std::initializer_list<Component*>{&blocked, &frost, &area}) {
    EXPECT_FALSE(shot->Object().IsActive());
    EXPECT_NEAR(shot->Position().x, 5, 0.5F);
  }
  EXPECT_THAT(onTheWay.hits, ElementsAre(10, 10, 10));
  EXPECT_EQ(onTheWay.frozenFor, 3);
  EXPECT_THAT(byTheWall.hits, ElementsAre(7));
}

TEST_F(Projectiles, ACurvedMissileSwingsLeftAndBlastsOnlyWhereItEnds) {
  // One dummy lies on the widest point of the path and must be spared; the other is 1 unit from
  // the end, within the blast of 1.5.
  Dummy &passed = Dummy::At({3, 1}), &near = Dummy::At({6, -1});
  auto& missile = Arm<BulletCurve>("extends: play/shots/homing_missile");
  missile.curve = 2;
  missile.Range = 1.5F;
  missile.Fire({6, 0});
  float widest = 0;
  StepUntil([&] {
    widest = std::max(widest, missile.Position().y);
    return !missile.Object().IsActive();
  });
  // A curve of 2 carries the missile half as far, 1 unit, to the left of its line.
  EXPECT_NEAR(widest, 1, 0.02F);
  EXPECT_THAT(passed.hits, IsEmpty());
  EXPECT_THAT(near.hits, ElementsAre(10));
}

TEST_F(Projectiles, BurningGroundTicksUntilHalfASecondAfterItsLife) {
  Dummy &inside = Dummy::At({0.9F, 0}), &onTheEdge = Dummy::At({0, 1});
  auto& burn = Arm<Burn>("extends: play/shots/fire");
  burn.Range = 1;
  burn.timeLife = 2;
  burn.Action();
  EXPECT_EQ(inside.hits.size(), 1);
  // 2 s of life and the extra half second make 150 frames. With about 25 hits in that time, the
  // ground burns every tenth of a second.
  EXPECT_NEAR(StepUntilGone(burn), 150, 1);
  EXPECT_NEAR(inside.hits.size(), 25, 1);
  // A distance exactly equal to the range is already outside.
  EXPECT_THAT(onTheEdge.hits, IsEmpty());
}

TEST_F(Projectiles, ARainHurtsItsWholeAreaEachCycleAndDropsArrowsInTheMiddle) {
  Dummy& far = Dummy::At({3.5F, 0});
  auto& rain = *Make(R"(
    BulletRain:
      {layerTarget: Enemy, Range: 4, rangeObj: ring, arrowSource: {PointerMovement: {speed: 9}, ArrowArea: {collisionSource: test/mark}}}
    children: {ring: {}})")
                    .Get<BulletRain>();
  rain.damage = 4;
  rain.duration = 0.35F;
  rain.Action();
  StepSeconds(2);
  // At 3.5 the dummy lies outside the arrows' circle but inside the range of 4, so the area itself
  // does the damage, in four cycles.
  EXPECT_THAT(far.hits, ElementsAre(4, 4, 4, 4));
  // 20 arrows over four cycles are five in each, and they land within half the range.
  EXPECT_EQ(Marks(), 20);
  for (const auto* mark : World::FindAll<ObjectPooled>()) EXPECT_LE(Length(mark->Position()), 2);
}

TEST_F(Projectiles, StrikesAndSpikesHitOnce) {
  Dummy& target = Dummy::At({3, 0});
  auto& strike = Arm<PointerFiden>("PointerFiden: {Range: 4}");
  strike.Fire({6, 0});
  auto& spikes = Arm<GroundSpikes>("GroundSpikes: {Range: 1.6}");
  spikes.damager = {3};
  spikes.Fire();
  // The strike wounds as it is fired, the spikes only later: their 3 is not in the list yet.
  EXPECT_THAT(target.hits, ElementsAre(10));
  EXPECT_NEAR(StepUntilGone(strike), 120, 1);
  EXPECT_THAT(target.hits, ElementsAre(10, 3));
}

TEST_F(Projectiles, ASpinningFieldHitsAtEveryStepAndFadesOnceLarge) {
  Dummy& target = Dummy::At({});
  auto& field = Arm<MatrixBullet>(R"(
    layer: HeroShot
    CircleCollider: {trigger: true}
    MatrixBullet: {speed: 1}
    Animator: {states: {idle: {length: 1}, fade: {length: 0.2, hide: true}}})");
  field.Fire();
  Step(10);
  EXPECT_NEAR(target.hits.size(), 10, 1);
  // Counts from the tenth step on, and includes the fade, whose state hides the object at its end.
  EXPECT_NEAR(StepUntilGone(field), 350, 3);
}

TEST_F(Projectiles, ABoltSpansTheGapAndJumpsAsOftenAsItMay) {
  Dummy& target = Dummy::At({5.12F, 0});
  auto& bolt = Arm<LightningStrike>("{extends: play/shots/lightning, with: {class: LightningStrike}}");
  bolt.Fire(World::Create("drone"), &target.Object());
  // The bolt sits at the middle of the gap and is stretched to fill it: 5.12 / 2.56 = 2.
  EXPECT_EQ(bolt.Position(), Vec2(2.56F, 0));
  EXPECT_EQ(bolt.Object().LocalScale(), Vec2(2, 1));
  StepUntilGone(bolt);
  EXPECT_EQ(target.hits.size(), 4);

  // The bolt switched itself off when it ended, so it has to be activated before it can be fired
  // again.
  bolt.Object().SetActive(true);
  bolt.Fire(World::Create("drone"), nullptr);
  StepUntilGone(bolt);
  EXPECT_EQ(target.hits.size(), 7) << "without a target the first strike is lost, and it jumps on";
}

TEST_F(Projectiles, ASlashGrowsOverHalfItsRangeAndTravelsRangeTimesItsVector) {
  struct Case {
    float range, vector, end, scale;
  };
  // Growth starts at a fifth of the size, 0.4. The short slash ends with 80% of its growth done,
  // 0.4 + 0.8 * 1.6 = 1.68, while the long one reaches the full 2. Travel is range times vector: 8
  // * 5 = 40.
  for (const Case& c : {Case{0.2F, 1, 0.2F, 1.68F}, Case{8, 5, 40, 2}}) {
    auto& slash = Arm<Slash>("extends: play/shots/slash");
    slash.Range = c.range;
    slash.size = 2;
    slash.Fire({0, c.vector});
    EXPECT_FLOAT_EQ(slash.Object().LocalScale().x, 0.4F);
    StepUntilGone(slash);
    EXPECT_FLOAT_EQ(slash.Position().y, c.end);
    EXPECT_FLOAT_EQ(slash.Object().LocalScale().x, c.scale);
  }
}

TEST_F(Projectiles, ABlastOutlivesTheShotThatMadeItAndStillEnds) {
  // The last dummy is about 1.5 units from the one that is struck, less than rangeExplosive, and
  // must still be spared: the 2 is not a radius.
  Dummy &target = Dummy::At({3, 0}), &beside = Dummy::At({2.7F, 0.8F}), &beyond = Dummy::At({2.7F, -1.5F});
  auto& shot = ArmStraight<BulletTriggerWoodie>("BulletTriggerWoodie: {explosiveSource: {ExplosiveWoodie: {}}}");
  shot.rangeExplosive = 2;
  shot.ratioDamageExplosive = 0.5F;
  shot.Fire({4, 0});
  StepUntilGone(shot);
  EXPECT_THAT(target.hits, ElementsAre(10, 5));
  EXPECT_THAT(beside.hits, ElementsAre(5));
  EXPECT_THAT(beyond.hits, IsEmpty());
  // More than zero steps means that the blast was still there after its shot had gone; the wait
  // ending means that it goes too.
  EXPECT_GT(StepUntil([] { return !World::Find<ExplosiveWoodie>(); }), 0);
}

TEST_F(Projectiles, ATornadoTravelsTwentyUnitsAndSweepsWhatItMeetsAlong) {
  Dummy& target = Dummy::At({5, 0});
  target.Object().Add<RigidBody>();
  auto& tornado = ArmStraight<TornadoStorm>("TornadoStorm: {}");
  tornado.Fire({2, 0});
  StepUntilGone(tornado);
  EXPECT_EQ(tornado.Position(), Vec2(20, 0));
  // Asks for at least one hit of 10, since a target swept along may be hit again.
  EXPECT_THAT(target.hits, testing::Contains(10));
  EXPECT_GT(target.Position().x, 5.7F);
}

TEST_F(Projectiles, AConnectorLiesBetweenItsTwoPoints) {
  auto& connector = *Make("PointerConnect: {}").Get<PointerConnect>();
  connector.Setup({1, 1}, {1, 5});
  EXPECT_EQ(connector.Position(), Vec2(1, 3));
  // The length of 4 goes into the x scale, and the rotation of 90 degrees then turns it upright.
  EXPECT_EQ(connector.Object().LocalScale(), Vec2(4, 1));
  EXPECT_NEAR(connector.Object().Rotation(), 90, 0.01F);
}

TEST_F(Projectiles, AThrownSawCutsOnTheWayOutAndOnTheWayBack) {
  Dummy& target = Dummy::At({4, 0});
  auto& saw = Arm<SawBumerang>(R"(
    layer: HeroShot
    CircleCollider: {trigger: true}
    PointerLerpMovement: {speed: 4}
    SawBumerang: {root: ., hitSource: test/mark})");
  saw.Fire(World::Create("thrower"), {6, 0});
  EXPECT_GT(StepUntilGone(saw), 0);
  // The target lies between the thrower and the turning point at 6, so the saw passes it twice.
  EXPECT_THAT(target.hits, ElementsAre(10, 10));
  EXPECT_FLOAT_EQ(World::Find<ObjectPooled>()->Object().LocalScale().x, 2);
}

}  // namespace

}  // namespace tf
