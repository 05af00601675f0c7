/*
 * Runs the actions that bosses share against a hero at known spots and checks damage, timing,
 * geometry and cleanup. The fixture's constructor starts the sparring; Summon then places an idle
 * boss, the test starts its action by hand, and Dismiss ends that life. Dismissed bosses go back
 * to a pool, so many tests use a second life to show that nothing of a cut-off action lingers.
 * Wounds are gathered in a list that has to be cleared before a new attack is judged.
 */
#include "play/bosses/general/beams.h"
#include "play/bosses/general/bumerang.h"
#include "play/bosses/general/debris.h"
#include "play/bosses/general/moves.h"
#include "play/bosses/general/passives.h"
#include "play/bosses/general/volleys.h"
#include "play/enemies/close_attacks.h"
#include "play/projectiles/burn.h"
#include "play/projectiles/matrix_bullet.h"
#include "play/projectiles/pointer_connect.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

class GeneralActionTest : public SparringTest {
 protected:
  GeneralActionTest() { StartSparring(); }

  template <class Action>
  Action& Summon(std::string_view path, Vec2 position = {0, 5}) {
    // The hero returns to the origin before the boss appears, so aimed attacks start from the same
    // layout whatever the last test step did with him.
    Hero().SetPosition({0, 0});
    return *PlaceIdleBoss(*this, path, position).Get<Action>();
  }

  static void Dismiss(const Component& part) { part.Get<ObjectInit>()->DestroyObject(); }

  /// A boss from the pool, whose last life ended a moment into this action.
  template <class Action>
  Action& SummonAgain(std::string_view path, Vec2 position = {0, 5}) {
    Action& first = Summon<Action>(path, position);
    first.Action();
    StepSeconds(0.2F);
    Dismiss(first);
    // What it left on the field would pass for the work of its next life.
    for (const MatrixBullet* field : World::FindAll<MatrixBullet>()) field->Object().SetActive(false);
    for (const Burn* patch : World::FindAll<Burn>()) patch->Object().SetActive(false);
    Action& again = Summon<Action>(path, position);
    // The same address proves that the pool handed the boss back. With a new object the test would
    // pass without checking any leftovers.
    EXPECT_EQ(&again, &first);
    return again;
  }

  /// The second life is the pooled boss's, cut off in the middle of whatever it was doing.
  template <class Action>
  void ExpectToHurtInTwoLives(std::string_view path, float Action::* damage, Vec2 position = {0, 5}) {
    for (int life = 0; life < 2; ++life) {
      SCOPED_TRACE(typeid(Action).name());
      Action& action = Summon<Action>(path, position);
      // Cleared after the boss is placed and before it acts, so a wound from the first life cannot
      // count for the second.
      wounds.clear();
      action.Action();
      EXPECT_TRUE(WaitForWound(action.*damage, 11));
      Dismiss(action);
    }
  }

  static Vec2 HalfArena() {
    // Half the width and height of the arena. The tests take it as the upper right corner and its
    // negative as the lower left.
    return Vec2(BossBarrier::Instance->data().width, BossBarrier::Instance->data().height) / 2.0F;
  }
};

TEST_F(GeneralActionTest, EveryAttackHurtsInEachOfTwoLives) {
  ExpectToHurtInTwoLives("bosses/crab", &Boss_Action12::damageFire);
  ExpectToHurtInTwoLives("bosses/crab", &Boss_Bumerang::damage, {0, 2.8F});
  ExpectToHurtInTwoLives("bosses/crab", &Boss_ClusterBullets::damage, {4, 7});
  ExpectToHurtInTwoLives("bosses/prism", &Boss_LaserReflection::damage);
  ExpectToHurtInTwoLives("bosses/prism", &Boss_StraightBullets::damage);
  ExpectToHurtInTwoLives("bosses/moth", &Boss_Jump::damage);
  ExpectToHurtInTwoLives("bosses/moth", &Boss_RadiatingBullets::damage);
}

TEST_F(GeneralActionTest, ABlastWarnedOfInTheLastLifeIsNotShownInTheNext) {
  auto& blast = Summon<Boss_ClusterBullets>("bosses/crab", {0, 2});
  blast.Action();
  ASSERT_TRUE(WaitUntil("the warning", [&] { return blast.clusterArea->Object().IsActiveSelf(); }));
  Dismiss(blast);
  // The blast was cut off while its warning was showing, and the same component must return for
  // the next check to mean anything.
  ASSERT_EQ(&Summon<Boss_ClusterBullets>("bosses/crab", {0, 2}), &blast);
  EXPECT_FALSE(blast.clusterArea->Object().IsActiveSelf());
}

TEST_F(GeneralActionTest, FixedBeamsHurtAHeroWhoDrivesIntoThemAndGoOutWithTheBoss) {
  for (int life = 0; life < 2; ++life) {
    auto& cage = Summon<Boss_Laser>("bosses/prism");
    EXPECT_FALSE(cage.laserObj->IsActive());
    wounds.clear();
    cage.Action();
    StepSeconds(1.5F);
    EXPECT_TRUE(wounds.empty());
    // The boss is at (0, 5) and the hero waits unhurt at the origin, straight below. Five units
    // out at -60 degrees is about (2.5, 0.7), where a beam must wound him within a tenth of a
    // second.
    Hero().SetPosition(cage.Position() + Direction(-60) * 5.0F);
    EXPECT_TRUE(WaitForWound(cage.damage, 0.1F));
    Dismiss(cage);
  }
}

TEST_F(GeneralActionTest, BoomerangsLeaveOffCentreAndAFieldHurtsWhatItSweeps) {
  auto& thrower = Summon<Boss_Bumerang>("bosses/crab", {0, -5});
  thrower.posAttack = &thrower.Object();
  thrower.Action();
  ASSERT_TRUE(WaitUntil("the fan", [] { return CountOf<Bumerang>() > 0; }));
  std::vector<int> angles;
  for (const Bumerang* blade : World::FindAll<Bumerang>()) {
    angles.push_back(RoundToInt(AngleOf(blade->Get<PointerMovement>()->direction())));
  }
  // The hero is straight above the thrower, at 90 degrees. Five blades 36 degrees apart start at
  // 90 - 90 = 0 and end at 144, so the fan leans to one side and its middle blade flies at 72.
  EXPECT_THAT(angles, ElementsAre(0, 36, 72, 108, 144));
  Dismiss(thrower);

  auto& prism = SummonAgain<Boss_MatrixBullet>("bosses/prism");
  prism.countBullet = 1;
  prism.Action();
  StepSeconds(3);
  // Standing on a shard of the field has to wound at once, well after the shot itself was fired.
  Hero().SetPosition(Find("field/shard1")->Position());
  EXPECT_TRUE(WaitForWound(prism.damage, 0.1F));
  WaitUntil("the field to fade", [] { return !Find("field/shard1"); });
}

TEST_F(GeneralActionTest, ChargesEndAndStayInsideTheBarrierEvenAtAHeroInACorner) {
  auto& gore = SummonAgain<Boss_Gore>("bosses/boar");
  // Holds the hero 0.7 inside the upper right corner and steps frame by frame, giving false at the
  // first frame in which the boss's centre is outside the arena.
  const auto staysInside = [&](float seconds) {
    for (int i = 0; i < RoundToInt(seconds * Time::kFramesPerSecond); ++i) {
      Hero().SetPosition(HalfArena() - 0.7F);
      Step();
      if (!Rect{-HalfArena(), HalfArena()}.Contains(gore.Position())) return false;
    }
    return true;
  };
  gore.Action();
  EXPECT_TRUE(staysInside(10));
  EXPECT_FALSE(wounds.empty());
  Hero().SetPosition({0, 0});
  // Moved by hand once the charge should be over. Thirty frames on the same spot show that neither
  // the charge nor any leftover speed still drives the boss.
  gore.Object().SetPosition({0, -5});
  Step(30);
  EXPECT_EQ(gore.Position(), Vec2(0, -5));

  Dismiss(gore);
  auto& rampage = SummonAgain<Boss_GoreReflection>("bosses/boar", {0, -5});
  wounds.clear();
  rampage.Action();
  EXPECT_TRUE(staysInside(15));
  EXPECT_FALSE(wounds.empty());
}

TEST_F(GeneralActionTest, AChaseLastsFiveSecondsAndShedsPoison) {
  auto& follow = SummonAgain<Boss_FollowPlayer>("bosses/moth", {0, 7});
  EXPECT_EQ(follow.Position(), Vec2(0, 7));
  Hero().SetPosition({0, -8});
  follow.Action();
  StepSeconds(5.1F);
  const Vec2 end = follow.Position();
  EXPECT_LT(end.y, 0);
  // The boss came down from y = 7 to below 0, so (0, 3) lies on its trail and a wound there comes
  // from the poison it shed.
  Hero().SetPosition({0, 3});
  EXPECT_TRUE(WaitForWound(follow.Get<Boss_ScatterPoison>()->damage, 1));
  StepSeconds(1);
  // The hero has moved, but a boss that had gone on chasing would no longer be exactly where it
  // was after 5.1 seconds.
  EXPECT_EQ(follow.Position(), end);
}

TEST_F(GeneralActionTest, EachLightningStrikeKeepsItsOwnTenSecondsAndAllGoWithTheBoss) {
  auto& storm = SummonAgain<Boss_Lightning>("bosses/moth", {-4, 6});
  Hero().SetPosition(HalfArena() * Vec2(0.4F, -0.4F));
  storm.Action();
  EXPECT_TRUE(WaitForWound(storm.damage, 3));
  StepSeconds(3);
  storm.Action();
  // Counted from the first wound, the second volley starts at 3 seconds. At 9.5 both are up, 2 * 5
  // = 10 strikes; at 10.5 the first has run out and 5 remain.
  StepSeconds(6.5F);
  EXPECT_EQ(CountOf<PointerConnect>(), 10);
  StepSeconds(1);
  EXPECT_EQ(CountOf<PointerConnect>(), 5);
  // A third volley is begun just before the dismissal, so strikes still on their way must be
  // called off along with the standing ones.
  storm.Action();
  Dismiss(storm);
  EXPECT_EQ(CountOf<PointerConnect>(), 0);
}

TEST_F(GeneralActionTest, ABeamBouncesFromWallToWallAndGoesOutWithTheBoss) {
  auto& fan = Summon<Boss_LaserReflection>("bosses/prism", {0, 2.5F});
  LaserReflection& beam = *fan.lasers.front();
  beam.Setup({1, 1});
  // A line with n bounces has n + 2 points: its start, the bounces and its end.
  ASSERT_EQ(Count(beam.line->positions), beam.countReflect + 2);
  const auto [w, h] = std::pair(HalfArena().x, HalfArena().y);
  // From (0, 2.5) a diagonal climbs h - 2.5 to the top wall and moves as far to the right, which
  // gives (h - 2.5, h). The next bounce is on the right wall, at x = w.
  EXPECT_LT(Distance(beam.line->positions[1], {h - 2.5F, h}), 0.1F);
  EXPECT_NEAR(beam.line->positions[2].x, w, 0.1F);
  Dismiss(fan);
  EXPECT_FALSE(beam.lineHint->IsEnabled());
}

TEST_F(GeneralActionTest, TurretsAreRecalledInTurnAndTheRestGoWithTheCrabAndItsBrood) {
  auto& crab = SummonAgain<Boss_Action12>("bosses/crab", {0, 3});
  crab.Action();
  StepSeconds(19);
  EXPECT_EQ(CountOf<DebrisBoss12>(), 4);
  EXPECT_FALSE(crab.CanAction());
  StepSeconds(1.1F);
  ASSERT_TRUE(crab.CanAction());
  // The crab itself is in this list, so more than one entry means that it has a brood.
  EXPECT_GT(GamePlay_SpawnEnemies::Instance->enemiesActivate.size(), 1);

  crab.Action();
  ASSERT_TRUE(WaitUntil("the first to be back", [] { return CountOf<DebrisBoss12>() == 3; }));
  // Dismissed halfway through the recall, with three turrets still out. These must go too, and the
  // next life must be free to act.
  Dismiss(crab);
  StepSeconds(1.5F);
  EXPECT_EQ(CountOf<DebrisBoss12>(), 0);
  EXPECT_TRUE(GamePlay_SpawnEnemies::Instance->enemiesActivate.empty());
  EXPECT_TRUE(crab.CanAction());
}

TEST_F(GeneralActionTest, ACrabLeavesAMinionThatIsAnothersByNow) {
  auto& first = Summon<Boss_Spawner>("bosses/crab", {-4, 5});
  const auto minions = [] { return World::FindAll<Enemy_AttackMelee>(); };
  ASSERT_TRUE(WaitUntil("the brood", [&] { return !minions().empty(); }, 2 * kPatience));
  const auto brood = minions();
  // The minions are switched off behind the first crab's back, which leaves it with stale
  // references to objects that the pool can give away.
  for (const auto* minion : brood) minion->Object().SetActive(false);
  // Without this the first crab could go on spawning and take the minions back before the second
  // one gets them.
  first.StopRoutines();

  Summon<Boss_Spawner>("bosses/crab", {4, 5});
  ASSERT_TRUE(WaitUntil("the same brood", [&] { return minions() == brood; }, 2 * kPatience));
  Dismiss(first);
  // The first crab dies while its old minions serve the second, and it must not take them along.
  EXPECT_EQ(minions(), brood);
}

}  // namespace
}  // namespace tf
