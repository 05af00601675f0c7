/*
 * Places single enemies in a sparring run and checks the rules they share: scaling by mode, stage
 * and difficulty, chasing and biting, stun and freeze, upgrades, the hit flash, and what a death
 * leaves behind. Many tests kill an enemy and place the same kind again, because enemies are
 * pooled and state from one life could leak into the next. Hits on the hero are read from wounds,
 * and counters such as the kill count and the quest value from the run's shared data.
 */
#include "core/catalogue/general_upgrade_database.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "online/arena/arena_setup.h"
#include "play/bosses/boss_action.h"
#include "play/combat/object_init.h"
#include "play/enemies/enemy_collision_attack.h"
#include "play/enemies/enemy_motor.h"
#include "play/enemies/enemy_skill.h"
#include "play/items/drops.h"
#include "play/items/item_diamond.h"
#include "play/items/loot.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using EnemyTest = SparringTest;
using enum GameMode;

TEST_F(EnemyTest, HitPointsAndContactDamageFollowModeStageAndDifficulty) {
  StartSparring();
  ArenaSetup::Current().rankCurrent = 3;
  // Both figures are factors on the beetle's base values. The contact factor grows by 0.2 a stage,
  // so stage 5 starts from 1 + 0.2 * 4 = 1.8; hard multiplies it by 1.2 and veryhard by 1.5. With
  // the remaining 0.5 and 0.6, stage 5 on hard comes to 0.648.
  const struct {
    GameSetup setup;
    float hitPoints;
    float contact;
  } cases[] = {
      {{1, GameLevel::normal, normal}, 0.42F, 0.1F},
      {{5, GameLevel::hard, normal}, 1.2F * 0.42F, 1.8F * 1.2F * 0.5F * 0.6F},
      {{7, GameLevel::normal, normal}, 1.1F * 0.42F, 2.2F * 0.5F * 0.8F},
      {{8, GameLevel::normal, normal}, 1.3F * 0.42F, 2.4F * 0.5F * 0.9F},
      {{9, GameLevel::veryhard, normal}, 1.5F * 1.4F * 0.42F, 2.6F * 1.5F * 0.5F},
      {{1, GameLevel::hard, arena}, 3, 1.2F * 0.5F},
      {{2, GameLevel::normal, fightboss, 3}, 1.96F, 1.2F * 0.5F},
      {{1, GameLevel::normal, tryHero}, 1, 0.5F},
  };
  for (const auto& [setup, hitPoints, contact] : cases) {
    // The setup is replaced before the beetle is placed, so that it comes to life under the case's
    // rules.
    GameSetup::Current() = setup;
    SceneObject& beetle = Place("enemies/beetle", {9, 0});
    const Base_Data& data = *beetle.Get<Base_Data>();
    auto& touch = *beetle.Get<Enemy_CollisionAttack>();
    // Dividing by the beetle's own base value leaves the factor alone, whatever the beetle's
    // figures are.
    EXPECT_NEAR(data.hpCurrent() / data.healthy, hitPoints, 1e-4) << "stage " << setup.stageSelected;
    EXPECT_NEAR(touch.damager().damage / touch.damage, contact, 1e-4) << "stage " << setup.stageSelected;
    beetle.Get<ObjectInit>()->DestroyObject();
  }
}

TEST_F(EnemyTest, AChaserTurnsRoundReachesTheHeroAndBitesTwiceATickUnlessFrozen) {
  StartSparring({.stageSelected = 2, .gameLevel = GameLevel::hard});
  SceneObject& walrus = Place("enemies/walrus", {3, 0});
  const Enemy_Motor& motor = *walrus.Get<Enemy_Motor>();
  EXPECT_FLOAT_EQ(motor.speedCurrent(), motor.speed * 1.2F * 0.7F * motor.speedUp);
  ASSERT_TRUE(WaitUntil("a bite", [&] { return !wounds.empty(); }));
  EXPECT_EQ(wounds.size(), 2);

  walrus.Get<IFreeze>()->Freeze(0.5F);
  // The later, longer freeze must win: if the end of the first one released the walrus, it would
  // move after 0.5 seconds, well inside the 0.9 checked here.
  walrus.Get<IFreeze>()->Freeze(1);
  Step();
  const Vec2 frozenAt = walrus.Position();
  StepSeconds(0.9F);
  EXPECT_EQ(wounds.size(), 2);
  EXPECT_EQ(walrus.Position(), frozenAt);
  WaitUntil("a bite after the thaw", [&] { return wounds.size() > 2; });
}

TEST_F(EnemyTest, TheFirstStunToEndFreesItAndAStragglerIsBroughtBack) {
  StartSparring();
  SceneObject& beetle = Place("enemies/beetle", {9, 0});
  const SceneObject& straggler = Place("enemies/beetle", {25, 0});
  beetle.Get<IStun>()->Stun(2);
  // Stuns work the other way round from freezes: the shorter one ends first and frees the beetle
  // although the 2 second one is still running. It holds at about 0.4 seconds and has moved by
  // 0.7.
  beetle.Get<IStun>()->Stun(0.5F);
  Step();
  // One step is enough to bring the straggler from x = 25 to 14 units from the field camera.
  EXPECT_NEAR(Distance(straggler.Position(), Camera::Showing(CameraSubject::field)->Position()), 14, 0.1);
  StepSeconds(0.4F);
  EXPECT_EQ(beetle.Position(), Vec2(9, 0));
  StepSeconds(0.3F);
  EXPECT_NE(beetle.Position(), Vec2(9, 0));
}

TEST_F(EnemyTest, AStunNeitherHoldsNorFreesTheNextLife) {
  StartSparring();
  SceneObject& beetle = Place("enemies/beetle", {9, 0});
  Enemy_Motor& motor = *beetle.Get<Enemy_Motor>();
  motor.Stun(1);
  Kill(beetle);
  Step();
  // The test means something only if the pool hands back the same object, hence the comparison of
  // addresses.
  ASSERT_EQ(&Place("enemies/beetle", {9, 0}), &beetle);
  EXPECT_FALSE(motor.IsStun());
  motor.Stun(2);
  // By 1.5 seconds the old life's 1 second stun would have run out; if its end were still pending,
  // it would cut the new 2 second stun short.
  StepSeconds(1.5F);
  EXPECT_TRUE(motor.IsStun());
}

TEST_F(EnemyTest, UpgradesSoftenHitsStrengthenOursAndBringDrops) {
  using enum GeneralUpgradeID;
  // Returns the upgrade's share as a fraction, so 20 percent gives 0.2. The check for a value
  // above zero keeps the comparisons below from passing with an upgrade that does nothing.
  const auto buy = [](GeneralUpgradeID upgrade, int level = 3) {
    GameDatas::SetLevelGeneralUpgrade(upgrade, level);
    EXPECT_GT(GeneralUpgradeValue(upgrade), 0);
    return GeneralUpgradeValue(upgrade) / 100;
  };
  StartSparring();
  // Packs two figures into a vector: contact damage in x and skill damage in y. The cuts use the
  // same order, so hits of (10, 20) with cuts of (0.1, 0.2) become (9, 16).
  const auto hitsOfASpitter = [&] {
    const SceneObject& spitter = Place("enemies/spitter", {9, 0});
    Step();
    return Vec2(spitter.Get<Enemy_CollisionAttack>()->damager().damage, spitter.Get<Enemy_Skill>()->damager().damage);
  };
  const Vec2 plain = hitsOfASpitter();
  const Vec2 cut{buy(decreaseDamageCollisionWithEnemy), buy(decreaseDamageRangeEnemy)};
  EXPECT_LT(Distance(hitsOfASpitter(), plain * (1.0F - cut)), 0.01F);

  const float softer = buy(decreaseDamageBoss);
  EXPECT_FLOAT_EQ(BossDamagerCaculate::GetValue(100), 100 * (1 - softer));
  const float harder = buy(increaseDamageOnBoss, 45);
  SceneObject& boss = Place("bosses/boss1", {0, 30});
  boss.Get<IDamageable>()->TakeDamage({1000});
  EXPECT_NEAR(boss.Get<Base_Data>()->maxHp - boss.Get<Base_Data>()->hpCurrent(), 1000 * (1 + harder), 0.1F);

  // Counts all the gold in the world, not just this call's. The first call has to leave none, or
  // the second count would be too high.
  const auto dropsIn1000 = [gold = Template::Load("items/gold")] {
    for (int i = 0; i < 1000; ++i) DropByUpgrade(spawnEquipmentOnKillBoss, gold, {0, 30}, 1);
    return CountOf<ItemGold>();
  };
  EXPECT_EQ(dropsIn1000(), 0);
  const float chance = buy(spawnEquipmentOnKillBoss, 75);
  // Drops are random, so the count may stray by half of what is expected: a chance of 0.1 allows
  // 50 to 150.
  EXPECT_NEAR(dropsIn1000(), 1000 * chance, 500 * chance);
}

TEST_F(EnemyTest, TheFlashRestsSparesTheIceAndNeitherComesBackFromThePool) {
  StartSparring();
  SceneObject& beetle = Place("enemies/beetle", {9, 0});
  const Skeleton& look = *beetle.GetInChildren<Skeleton>();
  const auto hit = [&] { beetle.Get<IDamageable>()->TakeDamage({1}); };
  hit();
  EXPECT_NE(look.material.added, kBlack);
  // The first flash is over by now, and a hit this soon after it must not start another.
  StepSeconds(0.15F);
  hit();
  EXPECT_EQ(look.material.added, kBlack);
  StepSeconds(0.1F);
  beetle.Get<IFreeze>()->Freeze(1);
  const Color ice = look.material.added;
  hit();
  EXPECT_EQ(look.material.added, ice);

  Kill(beetle);
  Step();
  ASSERT_EQ(&Place("enemies/beetle", {9, 0}), &beetle);
  EXPECT_EQ(look.material.added, kBlack);
  EXPECT_EQ(look.timeScale, 1);
  // Outlasts the 1 second freeze of the last life, so neither that freeze nor its end may stop a
  // new one from taking hold.
  StepSeconds(1.1F);
  beetle.Get<IFreeze>()->Freeze(1);
  EXPECT_TRUE(beetle.Get<Enemy_Affect>()->IsFreeze());
}

TEST_F(EnemyTest, EveryDepartureIsAKillButOnlyADeathDropsAndCountsForTheQuest) {
  StartSparring();
  SceneObject& killed = Place("enemies/beetle", {9, 0});
  SceneObject& wasp = Place("enemies/wasp", {9, 5});
  wasp.Get<Enemy_Motor_Direction>()->SetDirection({0, 1});
  EXPECT_EQ(GamePlay_SpawnEnemies::Instance->enemiesActivate.size(), 2);
  Kill(killed);
  WaitUntil("the wasp to leave", [&] { return !wasp.IsActive(); }, 30 * Time::kFramesPerSecond);
  EXPECT_TRUE(GamePlay_SpawnEnemies::Instance->enemiesActivate.empty());
  // The wasp that flew off counts as a kill too, but only the beetle's death reaches the quest and
  // leaves a diamond.
  EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 2);
  EXPECT_EQ(QuestValue::countKillEnemies(), 1);
  EXPECT_EQ(CountOf<ItemDiamond>(), 1);
}

TEST_F(EnemyTest, GemsThinOutAsTheirKindPilesUpButNeverStop) {
  StartSparring();
  // A pile of 300 collected gems makes new ones rare: 400 kills should leave 8 to 32, about one in
  // twenty. The lower bound shows that they don't dry up.
  for (int i = 0; i < 300; ++i) GamePlay_Data::AddDiamond("small");
  for (int i = 0; i < 400; ++i) {
    Kill(Place("enemies/beetle", {12, 0}));
    Step();
  }
  EXPECT_NEAR(CountOf<ItemDiamond>(), 20, 12);
}

}  // namespace
}  // namespace tf
