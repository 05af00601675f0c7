
/*
 * Checks the attacks of the twelve numbered bosses, first with tests run over many bosses and then
 * with one or two tests for a particular behaviour. StartDuel resets the field, Puppet places an
 * idle boss with the barrier down, and the test picks an action by its index or type and starts
 * it. Armed does the same for a single shot without a boss. Results show up as wounds on the hero,
 * hits on allied dummies, and the list of active fighters. Several tests send a boss back to the
 * pool and place it again to prove that it returns unchanged.
 */
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "play/bosses/boss10.h"
#include "play/bosses/boss12.h"
#include "play/bosses/boss8_ice_spike.h"
#include "play/bosses/boss_controller.h"
#include "play/bosses/jump_attacks.h"
#include "play/bosses/ring_shots.h"
#include "play/bosses/roll_attacks.h"
#include "play/bosses/shots/falling_strikes.h"
#include "play/bosses/shots/homing_shots.h"
#include "play/bosses/shots/lobbed_shots.h"
#include "play/bosses/shots/shoving_shots.h"
#include "play/bosses/shots/snowballs.h"
#include "play/bosses/shots/summoning_marks.h"
#include "play/bosses/summons.h"
#include "play/combat/blood.h"
#include "play/combat/object_init.h"
#include "play/dummy.h"
#include "play/enemies/enemy_motor.h"
#include "play/items/item.h"
#include "play/projectiles/bullet.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Straight along a line that every ring of shots has.
constexpr Vec2 kBossPlace{-6, 0};

class NumberedBossTest : public SparringTest {
 protected:
  // Can be called again within a test: the loops below use it to begin each case with no wounds
  // from the one before.
  void StartDuel() {
    StartSparring();
    wounds.clear();
  }
  static std::string Path(int number) { return fmt::format("bosses/boss{}", number); }

  /// An idle boss on an open field.
  SceneObject& Puppet(int number, Vec2 position = kBossPlace) {
    // The position is set again once the barrier is down, so that it holds even where the barrier
    // would have kept the boss back.
    SceneObject& boss = PlaceIdleBoss(*this, Path(number), position);
    BossBarrier::Instance->barrier->SetActive(false);
    boss.SetPosition(position);
    return boss;
  }

  template <class Shot>
  static Shot& Armed(std::string_view name, Vec2 position) {
    // Gives the shot the damage and target layers it needs to hurt someone. It stays unfired, so
    // the caller can still change it before calling Fire.
    auto& shot = *Place(fmt::format("bosses/shots/{}", name), position).template Get<Shot>();
    shot.damager = {10};
    shot.layerTarget = LayerMask::Named({"Hero", "Ally"});
    return shot;
  }

  /// Gives the x of its right side.
  static float RaiseBarrier() {
    Vec2 centre;
    BossBarrier::Instance->ActiveBarrier(true, centre);
    return centre.x + BossBarrier::Instance->data().width / 2;
  }

  // Includes the boss itself: more than 1 beside a single boss means that something was summoned.
  static int Fighters() { return Count(GamePlay_SpawnEnemies::Instance->enemiesActivate); }
  static Dummy& Ally(Vec2 position) { return Dummy::At(position, "Ally"); }
};

class EachBoss : public NumberedBossTest, public testing::WithParamInterface<int> {};
// The end of the range is exclusive, so this covers bosses 1 to 12.
INSTANTIATE_TEST_SUITE_P(Numbered, EachBoss, testing::Range(1, 13), testing::PrintToStringParamName());

TEST_P(EachBoss, EveryActionHurtsAHeroWhoStandsStillOrSummonsThoughTheLastLifeEndedInIt) {
  // The number of actions is known only once a boss has been placed, so count starts at 1 to let
  // the first round in and is corrected inside it.
  for (int index = 0, count = 1; index < count; ++index) {
    StartDuel();
    SceneObject& boss = Puppet(GetParam());
    // The first life gets two frames into the action and is then ended, which leaves whatever the
    // action had started for the second life to stumble over.
    boss.GetAll<IBossAction>()[index]->Action();
    Step(2);
    boss.Get<ObjectInit>()->DestroyObject();
    ASSERT_EQ(&Puppet(GetParam()), &boss);
    ASSERT_THAT(wounds, IsEmpty());
    // So that nothing but the action reaches the hero.
    if (auto* walker = boss.Get<Enemy_Motor>()) walker->speed = 0;
    boss.Find("body")->SetRotation(0);
    const auto actions = boss.GetAll<IBossAction>();
    count = Count(actions);
    if (dynamic_cast<Boss12_SpawnBallFire*>(actions[index])) boss.SetPosition({-3, 0});
    const bool rainsAtRandom = dynamic_cast<Boss10_CallRoket*>(actions[index]) != nullptr;
    // A rain that falls at random may miss a hero who stands still, so one rocket is called down
    // right on him.
    if (rainsAtRandom) boss.Get<Boss10_CallRoket>()->CallRocket(Hero().Position());

    actions[index]->Action();
    // Either outcome counts as an effect: a wound on the hero, or a fighter besides the boss.
    WaitUntil(fmt::format("the effect of action {}", index), [this] { return !wounds.empty() || Fighters() > 1; });
  }
}

TEST_P(EachBoss, TwoAtOnceFightThroughAFreezeAndDieFrozenLeavingPrizes) {
  StartDuel();
  RaiseBarrier();
  const auto bosses = [] { return World::FindAll<Boss_Controller>(); };
  const auto freeze = [&](float seconds) {
    for (auto* boss : bosses()) boss->Get<IFreeze>()->Freeze(seconds);
  };
  Place(Path(GetParam()), {-4, 5});
  Place(Path(GetParam()), {4, 5});
  StepSeconds(2.5F);
  freeze(3);
  // The freeze of 3 seconds ends with 5 of these left. Wounds are cleared only afterwards, so the
  // next one proves that the fight went on after the thaw.
  StepSeconds(8);
  wounds.clear();
  WaitUntil("the fight to go on", [&] { return !wounds.empty(); }, 3 * kPatience);

  // Away from the prizes, whose boards would pause the game.
  Hero().SetPosition({30, 30});
  // Boss 2 leaves a smaller boss behind when it dies, so its pair has to be killed twice. The
  // others need one round.
  for (int size = 0; size < (GetParam() == 2 ? 2 : 1); ++size) {
    ASSERT_THAT(bosses(), SizeIs(2));
    // The freeze of 10 seconds far outlasts the 2.7 given to dying, so the whole death happens
    // while frozen.
    freeze(10);
    for (auto* boss : bosses()) Kill(boss->Object());
    StepSeconds(2.7F);
  }
  for (const SceneObject* fighter : GamePlay_SpawnEnemies::Instance->enemiesActivate) {
    EXPECT_EQ(fighter->Get<Boss_Controller>(), nullptr) << "the boss phase would never end";
  }
  EXPECT_THAT(World::FindAll<Item>(), testing::Not(IsEmpty()));
}

TEST_F(NumberedBossTest, EveryAnnouncedAttackCanBeDodged) {
  // One attack and the way out of it. The action is an index into the boss's actions in the order
  // GetAll gives them, and the escape is upwards unless stated.
  struct Case {
    int boss;
    int action;
    /// Seconds after the start of the action, by which the warning has been up long enough to be read.
    float reaction;
    Vec2 escape = kUp;
  };
  constexpr float kHeroSpeed = 5;
  const Case cases[] = {{1, 0, 0.4F},
                        {1, 1, 1.1F},
                        {2, 0, 0.4F},
                        {2, 1, 0.8F},
                        {3, 0, 0.4F},
                        {3, 1, 1.2F, kRight},
                        {3, 2, 1},
                        {4, 2, 0.8F},
                        {5, 0, 0.8F},
                        {5, 2, 1.4F},
                        {6, 0, 0.9F, kRight},
                        {6, 1, 1, kRight},
                        {6, 2, 1, kRight},
                        {7, 0, 0.7F, kRight},
                        {7, 2, 1.4F},
                        {8, 0, 0.8F, kRight},
                        {8, 1, 0.4F, kRight},
                        {9, 0, 1, kRight},
                        {9, 2, 0.8F},
                        {10, 0, 1, kRight},
                        {11, 0, 1, kRight},
                        {11, 1, 1},
                        {11, 2, 1.4F}};
  for (const Case& dodge : cases) {
    StartDuel();
    Puppet(dodge.boss).GetAll<IBossAction>().at(dodge.action)->Action();
    StepSeconds(dodge.reaction);
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
      // The hero stood still until the reaction time, so the attack was aimed at his first place.
      // At 5 units a second, three seconds of frames carry him about 15 units away.
      Hero().SetPosition(Hero().Position() + dodge.escape * kHeroSpeed * Time::kRealDelta);
      Step();
    }
    EXPECT_THAT(wounds, IsEmpty()) << "boss " << dodge.boss << ", action " << dodge.action;
  }
}

TEST_F(NumberedBossTest, AMeteorCanBeDodgedByOneWhoReadsItsMark) {
  StartDuel();
  // Stays on the marked spot as a control: its one hit shows that the meteor did fall there and
  // that the hero escaped by moving.
  const Dummy& stayed = Ally(Hero().Position());
  Puppet(10, {0, 20}).Get<Boss10_CallRoket>()->CallRocket(Hero().Position());
  StepSeconds(0.4F);
  for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
    Hero().SetPosition(Hero().Position() + kRight * 5.0F * Time::kRealDelta);
    Step();
  }
  EXPECT_THAT(wounds, IsEmpty());
  EXPECT_THAT(stayed.hits, SizeIs(1));
}

TEST_F(NumberedBossTest, TheSmallerSlimeTakesOverAsTheLastBoss) {
  StartDuel();
  SceneObject& large = Puppet(2);
  large.Get<Boss_Controller>()->isLast = true;
  Kill(large);
  WaitUntil("the large one to go", [&] {
    // Checked on each poll while the large slime fades. An empty list in between would look like a
    // finished fight before the smaller one has joined.
    EXPECT_GT(Fighters(), 0);
    return !large.IsActive();
  });
  const auto left = World::FindAll<Boss_Controller>();
  ASSERT_THAT(left, SizeIs(1));
  // The mark of the last boss passes to the smaller slime, and no prize may appear until that one
  // is beaten too.
  EXPECT_TRUE(left[0]->isLast);
  EXPECT_THAT(World::FindAll<Item>(), IsEmpty());
}

TEST_F(NumberedBossTest, AJumperIsOutOfReachInTheAirAndHitsOnlyWhatIsStrictlyInsideItsCircle) {
  for (const int number : {3, 11}) {
    StartDuel();
    // The two allies stand 4.4 above and 4.6 below the landing point at the origin, so the edge of
    // the circle has to fall between these distances.
    const Dummy& inside = Ally({0, 4.4F});
    const Dummy& outside = Ally({0, -4.6F});
    SceneObject& boss = Puppet(number);
    boss.Get<BossJumpAttack>()->Action();
    StepSeconds(1.5F);
    // The hero leaves while the boss is in the air. It must still come down at the origin, where
    // he was when it took aim.
    Hero().SetPosition({20, 0});
    EXPECT_FALSE(boss.Get<Collider>()->IsEnabled());
    EXPECT_EQ(boss.GetInChildren<Blood>(), nullptr);
    StepSeconds(2.5F);
    EXPECT_TRUE(boss.Get<Collider>()->IsEnabled());
    EXPECT_EQ(boss.Position(), Vec2());
    EXPECT_THAT(inside.hits, ElementsAre(boss.Get<BossJumpAttack>()->damage));
    EXPECT_THAT(outside.hits, IsEmpty());
  }
}

TEST_F(NumberedBossTest, ARollGoesToWhereTheHeroWasAtTwiceTheSize) {
  StartDuel();
  SceneObject& boss = Puppet(5);
  const CircleCollider& collider = *boss.Get<CircleCollider>();
  const float radius = collider.Radius();
  boss.Get<BossRollAttack>()->Action();
  StepSeconds(1.5F);
  // Sent far off in mid-roll, so that a boss which kept tracking him would miss the origin by much
  // more than 0.11.
  Hero().SetPosition({0, 20});
  EXPECT_EQ(collider.Radius(), 2 * radius);
  StepSeconds(2);
  EXPECT_LT(Length(boss.Position()), 0.11F);
  EXPECT_EQ(collider.Radius(), radius);
}

TEST_F(NumberedBossTest, ABossPooledInMidAttackComesBackAsNew) {
  // Lists the object names of the enabled components in order, together with the collider's
  // radius. Two equal results mean that the same parts are switched on and the body has the same
  // size.
  const auto appearance = [](const SceneObject& boss) {
    std::vector<std::string> shown;
    for (const auto* part : boss.GetAllInChildren<Component>()) {
      if (part->IsEnabled()) shown.push_back(part->Object().name);
    }
    return std::pair(shown, boss.Get<CircleCollider>()->Radius());
  };
  for (const auto& [number, action] : {std::pair(3, 0), {5, 2}, {11, 1}, {12, 0}}) {
    StartDuel();
    SceneObject& boss = Puppet(number);
    const auto fresh = appearance(boss);
    boss.GetAll<IBossAction>().at(action)->Action();
    StepSeconds(1.2F);
    // The attack must have changed something by now, or the comparison after the pool would prove
    // nothing.
    ASSERT_NE(appearance(boss), fresh) << number;
    boss.Get<ObjectInit>()->DestroyObject();
    ASSERT_EQ(&Puppet(number), &boss);
    EXPECT_EQ(appearance(boss), fresh) << number;
  }
}

TEST_F(NumberedBossTest, TheIceRingTakesItsOwnMarkAwayAndHitsOnceForEachPulseThatReaches) {
  StartDuel();
  Hero().SetPosition({20, 0});
  // The allies stand 3 and 5.9 units from the boss. Four pulses reach the nearer one and a single
  // pulse the farther, while the hero is kept out of the way.
  const Dummy& near = Ally(kBossPlace + Vec2(3, 0));
  const Dummy& far = Ally(kBossPlace + Vec2(5.9F, 0));
  auto& spikes = *Puppet(8).Get<Boss8_IceSpike>();
  spikes.Action();
  StepSeconds(0.5F);
  // Started again while the first run is still under way, so two runs share the field and neither
  // may leave a mark or spikes behind.
  spikes.Action();
  ASSERT_NE(Find("circle"), nullptr);
  StepSeconds(3);
  EXPECT_EQ(Find("circle"), nullptr);
  EXPECT_EQ(World::Find<IceSpike_Boss8>(), nullptr);
  EXPECT_THAT(near.hits, SizeIs(4));
  EXPECT_THAT(far.hits, SizeIs(1));
}

TEST_F(NumberedBossTest, ARingOfShotsLeavesAtWholeDegrees) {
  StartDuel();
  auto& ring = *Puppet(4).Get<Boss4_RadiusBullets>();
  ring.countFire = 7;
  ring.Action();
  WaitUntil("the ring", [] { return World::Find<Bullet>() != nullptr; });
  std::vector<int> angles;
  for (const auto* shot : World::FindAll<Bullet>()) {
    // Adding 360 before the remainder turns negative angles into 0 to 359, as -52 into 308.
    angles.push_back((RoundToInt(AngleOf(shot->Get<PointerMovement>()->direction())) + 360) % 360);
  }
  // Seven shots are 360 / 7 = 51.43 degrees apart and the fraction is dropped from each multiple:
  // 102.86 gives 102 and 308.57 gives 308.
  EXPECT_THAT(angles, testing::UnorderedElementsAre(0, 51, 102, 154, 205, 257, 308));
}

TEST_F(NumberedBossTest, MarksThatAWallWouldCutOffArePulledBack) {
  StartDuel();
  const float wall = RaiseBarrier();
  SceneObject& queen = Puppet(4, {wall - 2, 0});
  // Puppet has lowered the barrier, so it has to go up again before the queen places her marks.
  RaiseBarrier();
  queen.Get<Enemy_Motor>()->speed = 0;
  queen.Get<BossSpawnRing>()->Action();
  WaitUntil("the marks", [] { return World::Find<WarningSpawner>() != nullptr; });
  ASSERT_THAT(World::FindAll<WarningSpawner>(), SizeIs(10));
  // The queen is 2 units from the wall. A mark that would land farther out is drawn back to 1 unit
  // inside it.
  EXPECT_NEAR(World::Find<WarningSpawner>()->Position().x, wall - 1, 0.05);
  StepSeconds(2.1F);
  // The queen and one fighter for each of the ten marks.
  EXPECT_EQ(Fighters(), 11);

  StartDuel();
  SceneObject& beetle = Puppet(1);
  RaiseBarrier();
  Hero().SetPosition({wall + 6, 0});
  auto& lightning = *beetle.Get<Boss1_SpawnerLightning>();
  // With nothing to spawn, the marks can be measured and must then end without adding a fighter:
  // the beetle stays alone in the list.
  lightning.listEnemySpawns.clear();
  lightning.Action();
  StepSeconds(2.3F);
  ASSERT_THAT(World::FindAll<LightningSpawn_Boss1>(), SizeIs(8));
  for (const auto* mark : World::FindAll<LightningSpawn_Boss1>())
    EXPECT_NEAR(Distance(mark->Position(), beetle.Position()), 1, 0.01);
  StepSeconds(2);
  EXPECT_EQ(Fighters(), 1);
}

TEST_F(NumberedBossTest, WhatATemplateLeavesOutIsSkipped) {
  StartDuel();
  const SceneObject& scorpion = Puppet(10, {0, 20});
  scorpion.Get<Boss10_RadianBulletAttack>()->posAttacks.resize(2);
  scorpion.Get<Boss10_RadianBulletAttack>()->Action();
  WaitUntil("the two shots", [] { return CountOf<Bullet>() == 2; });
  scorpion.Get<Boss10_BulletCurve>()->posAttacks.resize(1);
  scorpion.Get<Boss10_BulletCurve>()->Action();
  StepSeconds(2.5F);
  EXPECT_EQ(CountOf<BulletCurve>(), 1);
  // Takes the scorpion out of the list of fighters, so that the thunderbolt, fired with nobody to
  // bring, can be held to a count of 0.
  scorpion.Get<ObjectInit>()->DestroyObject();

  Place("bosses/marks/thunderbolt", {}).Get<PointerLightningSpawner_Boss1>()->Fire({});
  EXPECT_EQ(Fighters(), 0);

  SceneObject& ball = *Puppet(12, {0, -20}).Get<Boss12_SpawnBallFire>()->parentBallFire->Child(0);
  Ally(ball.Position());
  // Switched on by hand with an ally right on top of it. It must survive the contact and still be
  // there three frames later.
  ball.SetActive(true);
  Step(3);
  EXPECT_TRUE(ball.IsActive());
}

TEST_F(NumberedBossTest, EachMeteorRainStopsByItself) {
  StartDuel();
  auto& call = *Puppet(10).Get<Boss10_CallRoket>();
  call.Action();
  StepSeconds(1);
  // Playing the attack once more sets off a second rain a second after the first. When the first
  // has run its timeAction the second must still be falling, and two seconds later none may be
  // left.
  call.skeletonAnimation->PlayOnce(1, call.stateAttack);
  StepSeconds(call.timeAction);
  EXPECT_NE(World::Find<Boss10_SpawnMetoer>(), nullptr);
  StepSeconds(2);
  EXPECT_EQ(World::Find<Boss10_SpawnMetoer>(), nullptr);
}

TEST_F(NumberedBossTest, AShotThatAWallHasEndedHurtsNobodyBeyondIt) {
  StartDuel();
  const float wall = RaiseBarrier();
  const Dummy& before = Ally({wall - 2, 3});
  const Dummy& beyond = Ally({wall + 2, 3});
  auto& glob = Armed<BulletBoss2>("glob", {0, 3});
  glob.Fire({1, 3});
  StepSeconds(1.5F);
  // Placed where the glob came to rest after the wall had ended it. The object lingers for a while
  // but must no longer hurt anyone who touches it.
  const Dummy& onTop = Ally(glob.Position());
  StepSeconds(2);
  EXPECT_THAT(before.hits, SizeIs(1));
  EXPECT_THAT((std::array{beyond.hits, onTop.hits}), Each(IsEmpty()));
  EXPECT_FALSE(glob.Object().IsActive());
}

TEST_F(NumberedBossTest, AnEggsBroodStaysInsideTheBarrier) {
  StartDuel();
  RaiseBarrier();
  const BossBarrierData barrier = BossBarrier::Instance->data();
  const Rect inside = Rect::Around(barrier.position, {barrier.width, barrier.height});
  // Nine directions, from 0 to 320 degrees, so the eggs hatch towards the sides as well as the
  // corners.
  for (int degrees = 0; degrees < 360; degrees += 40) {
    const Vec2 way = Direction(static_cast<float>(degrees));
    auto& egg = Armed<BulletSpawner>("egg", way * 3.0F);
    egg.listEnemySources.assign(4, Template::Load("enemies/droplet"));
    egg.Fire(way * 4.0F);
    WaitUntil("the hatching", [&] { return !egg.Object().IsActive(); });
    StepSeconds(1);
    EXPECT_EQ(Fighters(), 4);
    // Walks over a copy, because destroying a fighter takes it out of the list being read.
    // Clearing them also lets the next egg be held to exactly 4.
    for (SceneObject* young : std::vector(GamePlay_SpawnEnemies::Instance->enemiesActivate)) {
      EXPECT_TRUE(inside.Contains(young->Position())) << degrees;
      young->Get<ObjectInit>()->DestroyObject();
    }
  }
}

TEST_F(NumberedBossTest, ABigSnowballBreaksUpUnlessATargetOrAShotEndsItFirst) {
  StartDuel();
  const auto throwFrom = [](Vec2 from) -> BulletSnow& {
    auto& ball = Armed<BulletSnow_Boss8>("big_snowball", from);
    ball.Fire(from + kRight);
    return ball;
  };
  // One ally stands in the path of the first ball and takes two hits from it. The other is 1 unit
  // below the second ball, which is shot down at its start, and takes one.
  const Dummy& struck = Ally({3, 5});
  const Dummy& beside = Ally({0, -6});
  throwFrom({0, 5});
  throwFrom({0, -5}).TakeDamage({});
  StepSeconds(2);
  EXPECT_THAT(struck.hits, SizeIs(2));
  EXPECT_THAT(beside.hits, SizeIs(1));
  EXPECT_THAT(World::FindAll<BulletSnow>(), IsEmpty());

  // Nothing is in the way of this one, so it lives long enough to break up into eight smaller
  // balls.
  throwFrom({0, 15});
  StepSeconds(1.6F);
  EXPECT_THAT(World::FindAll<BulletSnow>(), SizeIs(8));
}

TEST_F(NumberedBossTest, SnowballsThatBlastEachOtherEachEndOnce) {
  StartDuel();
  const Dummy& witness = Ally({0, 6});
  for (const float x : {0.0F, 1.0F}) {
    auto& ball = Armed<BulletSnow>("snowball", {x, 5});
    // Each ball also targets enemy shots, so the blast of one can set off the other.
    ball.layerTarget = LayerMask::Named({"Ally", "EnemyShot"});
    ball.Fire({x, 0});
  }
  World::Find<BulletSnow>()->TakeDamage({});
  // No frame passes in between: hitting one ball ends both within the same call. Two hits mean one
  // blast each, with neither ball set off again by its neighbour.
  EXPECT_THAT(witness.hits, SizeIs(2));
}

TEST_F(NumberedBossTest, AHomingSnowballSwellsUntilItsTimeIsUpAndStartsSmallAgain) {
  StartDuel();
  auto& ball = Armed<BulletTarget>("rolling_snowball", {-30, 0});
  ball.Fire(&Hero());
  Step(100);
  // Over 100 frames the scale grows from 1 to 1.3, or 0.003 a frame.
  EXPECT_NEAR(ball.Object().LocalScale().x, 1.3, 0.01);
  StepSeconds(ball.timeLife);
  EXPECT_FALSE(ball.Object().IsActive());
  EXPECT_THAT(wounds, IsEmpty());
  // The next snowball must begin at scale 1, not at the size the last one had reached.
  EXPECT_NEAR(Armed<BulletTarget>("rolling_snowball", {}).Object().LocalScale().x, 1, 0.01);
}

}  // namespace
}  // namespace tf
