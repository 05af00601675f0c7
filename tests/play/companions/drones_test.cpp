/*
 * Plays sparring runs with one drone chosen and checks what it does to dummies placed around it. A
 * test first saves the upgrades it wants, then starts the run through StartWith, which waits until
 * the drone has settled. Dummies are placed relative to that settled position, and simulated time
 * is stepped until the hits are due. Expected damage, ranges and times come from the drone's own
 * stats, so the tests follow the data when it is retuned.
 */
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "play/companions/drones/drone.h"
#include "play/dummy.h"
#include "play/hud/skill_loader.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::SizeIs;

class DroneTest : public SparringTest {
 protected:
  /// Returns its stats once it has settled beside the hero.
  template <class Stats>
  Stats StartWith(DroneID droneID) {
    // The choice is saved before the run starts so that the run begins with this drone. The three
    // seconds let it reach its resting place, which Beside measures from.
    GameDatas::SetDroneSelected(droneID);
    StartSparring();
    StepSeconds(3);
    return Drone().Get<Drone_Data>()->StatsAs<Stats>();
  }
  static SceneObject& Drone() { return *GamePlay_LoadCharacter::Instance->drone(); }
  static Dummy& Beside(Vec2 offset) { return Dummy::At(Drone().Position() + offset); }
  // Sets the upgrade to level 2 and turns its percentage into a factor, so a value of 20 gives
  // 1.2. Callers do this before StartWith.
  static float Buy(GeneralUpgradeID upgrade) {
    GameDatas::SetLevelGeneralUpgrade(upgrade, 2);
    return 1 + GeneralUpgradeValue(upgrade) / 100;
  }
};

TEST_F(DroneTest, ItTakesTheHintsPlaceAndFollowsARevivedHero) {
  const auto stats = StartWith<TornadoData>(DroneID::tornado);
  EXPECT_FALSE(Find("DroneHint"));
  EXPECT_EQ(Find("DroneSkill")->Get<SkillLoader>()->Quantity(), stats.maxSkill);

  Hero().Get<Base_Data>()->SetHpCurrent(0);
  EXPECT_FALSE(Find("DroneSkill")->Get<SkillLoader>()->condition());

  GamePlay_LoadCharacter::Instance->ChangeHero(HeroID::hero2);
  Hero().SetPosition({6, 0});
  StepSeconds(3);
  // The resting place is one unit left of the hero and one above, so a hero at (6, 0) puts it at
  // (5, 1).
  EXPECT_LT(Distance(Drone().Position(), {5, 1}), 0.1F);
  EXPECT_TRUE(Find("DroneSkill")->Get<SkillLoader>()->condition());
}

TEST_F(DroneTest, CrazeFiresVolleysAndShowersTheGroundAllRound) {
  const float power = Buy(GeneralUpgradeID::increaseBaseDamageSpirit);
  const auto stats = StartWith<CrazeData>(DroneID::craze);
  const Dummy& tooFar = Beside({0, stats.range + 0.5F});
  const Dummy& near = Beside({-4, 0});
  // One attack interval holds exactly one volley of five hits.
  StepSeconds(stats.timeAttack);
  EXPECT_THAT(near.hits, testing::AllOf(SizeIs(5), Each(FloatEq(stats.damage * power))));
  EXPECT_THAT(tooFar.hits, IsEmpty());

  const std::array around{&Beside({0, 3}), &Beside({0, -3}), &Beside({3, 0})};
  Tap("DroneSkill");
  StepSeconds(stats.timeSkill + 1.5F);
  // Taking the hits out empties each list, so the second check sees only what lands after the
  // skill has ended.
  for (Dummy* dummy : around) EXPECT_THAT(std::exchange(dummy->hits, {}), testing::Contains(stats.damageSkill));
  StepSeconds(1);
  for (const Dummy* dummy : around) EXPECT_THAT(dummy->hits, testing::Not(testing::Contains(stats.damageSkill)));
}

TEST_F(DroneTest, FronzyFreezesWithItsShotAndCatchesEachEnemyOnceInItsRing) {
  const float power = Buy(GeneralUpgradeID::increaseSkillDamageSpirit);
  const auto stats = StartWith<FronzyData>(DroneID::fronzy);
  const Dummy& shot = Beside({-2, 0});
  WaitUntil("the shot", [&] { return !shot.hits.empty(); });
  EXPECT_EQ(shot.frozenFor, stats.timeFreeze);

  // Without a range the drone finds no target, which leaves the ring as the source of hits on the
  // two dummies below.
  Drone().Get<Drone_FindTarget>()->Range = 0;
  const Dummy& inside = Beside({0, stats.rangeFreezeSkill / 2});
  // The centre is 0.1 beyond the ring's range, while the collider of radius 0.3 still reaches 0.2
  // into it; even so it must go unhit.
  const Dummy& outside = Beside({0, -stats.rangeFreezeSkill - 0.1F});
  Tap("DroneSkill");
  StepSeconds(2.5F);
  EXPECT_THAT(inside.hits, ElementsAre(FloatEq(stats.damageSkill * power)));
  EXPECT_EQ(inside.frozenFor, stats.timeFreezeSkill);
  EXPECT_THAT(outside.hits, IsEmpty());
  EXPECT_FALSE(Drone().Find("ring")->IsActive());
}

TEST_F(DroneTest, CoronsBoltStrikesFourTimesAndItsSkillHealsOnceASecond) {
  const auto stats = StartWith<CoronData>(DroneID::coron);
  const Dummy& near = Beside({0, 3});
  StepSeconds(1);
  EXPECT_THAT(near.hits, testing::AllOf(SizeIs(4), Each(stats.damage)));

  auto& hero = *Hero().Get<Base_Data>();
  // Starting at 1 leaves room to heal. At 5 a second for 4 seconds the hero would end at 21, and
  // the two extra seconds show that nothing is added afterwards.
  hero.SetHpCurrent(1);
  Tap("DroneSkill");
  StepSeconds(stats.timeSkill + 2);
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 1 + stats.damageHeal * stats.timeSkill);
}

TEST_F(DroneTest, TornadoesFanOutEvenlyAndOneIsItsAttack) {
  const auto stats = StartWith<TornadoData>(DroneID::tornado);
  std::vector<const Dummy*> ring;
  // One dummy stands in the path of each tornado: with 8 of them they are 45 degrees apart.
  for (int i = 0; i < stats.countTornadoSkill; ++i)
    ring.push_back(&Beside(Direction(360.0F * i / stats.countTornadoSkill) * 8.0F));
  Tap("DroneSkill");
  StepSeconds(2);
  for (const Dummy* dummy : ring) EXPECT_THAT(dummy->hits, ElementsAre(stats.damageSkill));

  // Placed after the skill has passed, so its single hit is the ordinary attack.
  const Dummy& near = Beside({-3, 1});
  StepSeconds(1);
  EXPECT_THAT(near.hits, ElementsAre(stats.damage));
}

}  // namespace
}  // namespace tf
