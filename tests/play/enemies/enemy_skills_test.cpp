/*
 * Checks the special attacks of the enemy kinds and what they leave behind when they die.
 * PlaceRooted puts an enemy at a chosen distance from the hero and takes its target away, so that
 * the outcome depends on the skill and not on walking. Most tests run through two lives of the
 * same kind, since pooled enemies must start the second one without timers, shields or spent
 * segments from the first. Wounds on the hero and counts of objects in the world serve as
 * evidence.
 */
#include "play/combat/object_init.h"
#include "play/enemies/close_attacks.h"
#include "play/enemies/enemy_knots.h"
#include "play/enemies/enemy_last_acts.h"
#include "play/enemies/enemy_motor.h"
#include "play/enemies/ranged_skills.h"
#include "play/items/item_box.h"
#include "play/items/item_diamond.h"
#include "play/projectiles/bullet.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

class EnemySkillTest : public SparringTest {
 protected:
  /// Facing the hero from the left, and rooted to the spot.
  static SceneObject& PlaceRooted(std::string_view path, float distance) {
    SceneObject& enemy = Place(path, Hero().Position() - Vec2(distance, 0));
    // Without a target the motor has nothing to walk towards.
    enemy.Get<Enemy_Motor>()->SetTarget({});
    return enemy;
  }
};

TEST_F(EnemySkillTest, EverySkillHurtsByStageAndDifficultyInEachOfTwoLives) {
  StartSparring({.stageSelected = 3, .gameLevel = GameLevel::veryhard});
  // The number beside each kind is the distance at which it is placed, chosen to bring the hero
  // within reach of its skill.
  const std::pair<const char*, float> kinds[] = {
      {"enemies/spitter", 4}, {"enemies/newt", 4},      {"enemies/puffcap", 4},    {"enemies/burr", 4},
      {"enemies/mantis", 3},  {"enemies/bomber", 2.9F}, {"enemies/stinger", 1.6F}, {"enemies/stag", 2.4F}};
  for (const auto& [path, distance] : kinds) {
    for (int life = 0; life < 2; ++life) {
      SCOPED_TRACE(path);
      wounds.clear();
      SceneObject& enemy = PlaceRooted(path, distance);
      const auto* skill = enemy.Get<Enemy_Skill>();
      // Stage 3 gives 1.4 and veryhard 1.5, so a base damage of 10 must wound for 21. Kinds
      // without an Enemy_Skill are read from their melee attack instead.
      EXPECT_TRUE(WaitForWound((skill ? skill->damage : enemy.Get<Enemy_AttackMelee>()->damage) * 1.4F * 1.5F, 10));
      enemy.Get<ObjectInit>()->DestroyObject();
    }
  }
}

TEST_F(EnemySkillTest, ARingIsSpacedInWholeDegreesAndWaitsForTheThaw) {
  StartSparring();
  SceneObject& burr = PlaceRooted("enemies/burr", 9);
  burr.Get<Enemy_RadianBullets>()->countFire = 7;
  burr.Get<IFreeze>()->Freeze(8);
  StepSeconds(8);
  EXPECT_EQ(CountOf<Bullet>(), 0);
  ASSERT_TRUE(WaitUntil("the ring", [] { return CountOf<Bullet>() == 7; }, Time::kFramesPerSecond));
  // 360 / 7 is cut down to 51 whole degrees, so the seventh bullet flies at 6 * 51 = 306. The
  // angle is reported as its negative equal, -54.
  EXPECT_NEAR(AngleOf(World::FindAll<Bullet>().back()->Get<PointerMovement>()->direction()), 306 - 360, 0.01);
}

TEST_F(EnemySkillTest, ABomberKilledWhilePrimedDoesNotGoOffInItsNextLife) {
  StartSparring();
  SceneObject& bomber = PlaceRooted("enemies/bomber", 2.5F);
  // Long enough to prime the bomber, but not for it to go off. The next life then stands in the
  // same area for 3 seconds and must stay whole and harmless.
  StepSeconds(1);
  Kill(bomber);
  Step();
  ASSERT_EQ(&PlaceRooted("enemies/bomber", 3), &bomber);
  StepSeconds(3);
  EXPECT_TRUE(bomber.IsActive());
  EXPECT_TRUE(wounds.empty());
}

TEST_F(EnemySkillTest, ATortoiseBeginsEachLifeBareAndThenShieldsItself) {
  StartSparring();
  for (int life = 0; life < 2; ++life) {
    SceneObject& tortoise = PlaceRooted("enemies/tortoise", 9);
    const Base_Shield& shield = *tortoise.Get<Base_Shield>();
    EXPECT_FALSE(shield.IsShield() || shield.shieldObj->IsActive());
    ASSERT_TRUE(WaitUntil("the shield", [&] { return shield.IsShield(); }));
    Kill(tortoise);
    // The shield takes the killing blow, so the tortoise still lives and has to be removed through
    // DestroyObject.
    EXPECT_TRUE(tortoise.Get<Base_Data>()->isLife());
    tortoise.Get<ObjectInit>()->DestroyObject();
  }
}

TEST_F(EnemySkillTest, PoisonHurtsInEachOfTwoLives) {
  StartSparring();
  for (int life = 0; life < 2; ++life) {
    wounds.clear();
    // Each life is clear of the last one's pools.
    Hero().SetPosition({0, 6.0F * static_cast<float>(life)});
    SceneObject& snail = PlaceRooted("enemies/snail", 5);
    Step();
    Hero().SetPosition(snail.Position());
    // The snail is removed at once with the hero standing on its spot, so the wound awaited next
    // has to come from the poison it scattered.
    snail.Get<ObjectInit>()->DestroyObject();
    EXPECT_TRUE(WaitForWound(snail.Get<Enemy_ScatterPoison>()->damage * 1.2F, 1));

    SceneObject& bloater = PlaceRooted("enemies/bloater", 1.3F);
    Step();
    Kill(bloater);
    EXPECT_TRUE(WaitForWound(bloater.Get<Enemy_Poison>()->damage, 1));
  }
}

TEST_F(EnemySkillTest, EachDeathLeavesItsThingsBehindOnce) {
  StartSparring({.stageSelected = 2, .gameLevel = GameLevel::veryhard});
  for (int life = 1; life <= 2; ++life) {
    SceneObject& cinder = PlaceRooted("enemies/cinder", 1.8F);
    SceneObject& jelly = PlaceRooted("enemies/jelly", 9);
    SceneObject& porter = PlaceRooted("enemies/porter", 12);
    Step();
    for (SceneObject* enemy : {&cinder, &jelly, &porter}) Kill(*enemy);
    Step();
    // Wounds are not cleared between lives, so the list holds one entry after the first and two
    // after the second: a single blast for each death.
    EXPECT_EQ(wounds, std::vector(life, cinder.Get<Enemy_ExplosiveOnDie>()->damage));
    // Six enemies are left behind in each round and stay, giving 6 and then 12.
    EXPECT_EQ(GamePlay_SpawnEnemies::Instance->enemiesActivate.size(), 6 * life);
    EXPECT_EQ(std::ranges::count_if(World::FindAll<ItemBox>(), &ItemBox::IsVisible), life);
  }
}

TEST_F(EnemySkillTest, ACentipedeTrailsItsSegmentsAndSpendsOneForEachLife) {
  StartSparring();
  SceneObject& centipede = Place("enemies/centipede", {-18, 0});
  // The walk draws the body out to full length; the last of the six segments then trails by six
  // segment sizes.
  StepSeconds(2);
  const std::vector<Knot_Body*> segments = World::FindAll<Knot_Body>();
  ASSERT_EQ(segments.size(), 6);
  EXPECT_NEAR(Distance(segments.back()->Position(), centipede.Position()), 6 * segments.back()->size, 0.1);
  centipede.Get<Enemy_Motor>()->SetTarget({});
  for (int left = 5; left >= 0; --left) {
    Kill(centipede);
    // The second kill follows at once and must cost nothing: the count drops by one a round, from
    // 5 to 0. The quarter second afterwards lets the next round's kill count again.
    Kill(centipede);
    EXPECT_EQ(CountOf<Knot_Body>(), left);
    StepSeconds(0.25F);
  }
  // Six segments at five diamonds each make 30.
  EXPECT_EQ(CountOf<ItemDiamond>(), 30);
  // With no segment left to spend, this kill is final.
  Kill(centipede);
  Step();
  EXPECT_FALSE(centipede.IsActive());

  Place("enemies/centipede", {0, 14});
  Step(2);
  EXPECT_EQ(CountOf<Knot_Body>(), 6);
  // In the new life the reused segments start gathered by the head, not where the last life left
  // them. The old pointers still serve because the bodies are pooled.
  EXPECT_LT(Distance(segments.back()->Position(), centipede.Position()), 1);
}

}  // namespace
}  // namespace tf
