/*
 * Checks how vehicles are parked, join the hero's chain, trail behind and act once they belong to
 * it. Park takes one from the pool and leaves it waiting, while Join also puts it into use at
 * once, so tests of weapons needn't sit through the loading time. Dummies record what the armed
 * kinds do; the hero's hit points and shield show the work of the others. Upgrades are saved
 * before the run starts, and expected values are scaled by the factor that StartUpgraded returns.
 */
#include "core/catalogue/general_upgrade_database.h"
#include "core/pools/pooling_manager.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "play/combat/base_shield.h"
#include "play/companions/vehicles/vehicle_charge.h"
#include "play/companions/vehicles/vehicle_guns.h"
#include "play/companions/vehicles/vehicle_spawner.h"
#include "play/dummy.h"
#include "play/projectiles/burn.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::SizeIs;

class VehicleTest : public SparringTest {
 protected:
  // Looked up through Hero() on each call, so it follows a change of hero.
  static Knot_Head& Chain() { return *Hero().Get<Knot_Head>(); }
  static Vehicle_Charge& Park(const std::string& kind, Vec2 position = {}) {
    auto& vehicle =
        *PoolingManager::GetObjectPooled<Vehicle_Charge>(Template::Load("companions/vehicles/" + kind), position);
    // Init is called by hand after the vehicle leaves the pool, and before OnUse when it is to
    // join.
    vehicle.Init();
    return vehicle;
  }
  static Vehicle_Charge& Join(const std::string& kind) {
    Vehicle_Charge& vehicle = Park(kind);
    vehicle.OnUse(Chain());
    return vehicle;
  }
  /// Starts a run with the vehicles' upgrade, and returns its factor.
  float StartUpgraded() {
    GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increasePowerPet, 2);
    StartSparring();
    return 1 + GeneralUpgradeValue(GeneralUpgradeID::increasePowerPet) / 100;
  }
  // Moves 0.1 a step, so 6 units take 60 steps. Followers and trails get a step at each point,
  // which a single jump wouldn't give them.
  void DriveRight(float distance) {
    for (int i = 0; i < RoundToInt(distance * 10); ++i) {
      Hero().SetPosition(Hero().Position() + Vec2(0.1F, 0));
      Step();
    }
  }
};

// The first run leaves the game mode at its default. Changing either the mode or the stage must
// leave the chain empty.
TEST_F(VehicleTest, OnlyTheCampaignsFirstStageStartsWithVehicles) {
  StartRun({.stageSelected = 1});
  EXPECT_EQ(Chain().countKnot(), 2);
  StartRun({.stageSelected = 1, .gameMode = GameMode::endless});
  EXPECT_EQ(Chain().countKnot(), 0);
  StartRun({.stageSelected = 2});
  EXPECT_EQ(Chain().countKnot(), 0);
}

TEST_F(VehicleTest, EachIsParkedOnTheNearestFreePointUntilARevivalClearsThem) {
  GameSetup::Current() = {.stageSelected = 2};
  StartAt(std::string(kPlayScene));
  // The enemy routines are stopped so that the long waits below pass without new enemies from
  // them.
  GamePlay_SpawnEnemies::Instance->StopRoutines();
  StepSeconds(3);
  const std::vector<SceneObject*>& points = VehicleSpawner::Instance->Object().Children();
  EXPECT_EQ(CountOf<Vehicle_Charge>(), 1);

  const Vec2 furthest = points.back()->Position();
  // Standing beside the last point makes it the nearest, so one of the next vehicles has to appear
  // exactly there.
  Hero().SetPosition(furthest + Vec2(2, 0));
  StepSeconds(35);
  const auto parked = World::FindAll<Vehicle_Charge>();
  ASSERT_THAT(parked, SizeIs(3));
  EXPECT_EQ(std::ranges::count(parked, furthest, &Component::Position), 1);

  parked.front()->OnUse(Chain());
  GamePlay_LoadCharacter::Instance->ChangeHero(HeroID::hero1);
  // Of the three vehicles only the one in use survives the change of hero; the two still parked
  // are cleared.
  EXPECT_THAT(World::FindAll<Vehicle_Charge>(), ElementsAre(parked.front()));
}

TEST_F(VehicleTest, ItJoinsAfterAnUnbrokenStayAndOnlyThenFights) {
  StartSparring();
  const Dummy& enemy = Dummy::At({0, 3});
  const Vehicle_Charge& vehicle = Park("machineGun");
  StepSeconds(2);
  // A fill of 0.8 after 2 seconds means a full stay takes 2.5.
  EXPECT_NEAR(vehicle.loader->fillAmount, 0.8F, 0.03F);
  Hero().SetPosition({3, 0});
  Step(2);
  EXPECT_FALSE(vehicle.loadObj->IsActive());

  Hero().SetPosition({});
  // Had the earlier 2 seconds been kept, the vehicle would have joined by now. At 2.4 seconds it
  // is still loading, and 0.6 more take it past 2.5.
  StepSeconds(2.4F);
  EXPECT_FALSE(vehicle.Used());
  EXPECT_THAT(enemy.hits, IsEmpty());
  StepSeconds(0.6F);
  EXPECT_EQ(Chain().countKnot(), 1);
  EXPECT_FALSE(vehicle.highlightObj->IsActive());
  EXPECT_THAT(enemy.hits, SizeIs(1));
}

TEST_F(VehicleTest, TheChainTrailsARevivedHeroInItsOldOrder) {
  StartSparring();
  const std::array chain{&Join("heal"), &Join("shield"), &Join("lightning")};
  GamePlay_LoadCharacter::Instance->ChangeHero(HeroID::hero2);
  DriveRight(6);
  for (int i = 0; i < Count(chain); ++i) {
    // Each body hangs one length behind the one before, so with a size of 1 the gaps to the hero
    // are 1, 2 and 3.
    EXPECT_NEAR(Hero().Position().x - chain[i]->Position().x, chain[i]->Get<Knot_Body>()->size * (i + 1), 0.15F);
  }
}

TEST_F(VehicleTest, AimedKindsKeepTheirTargetAndGrowWithTheUpgrade) {
  const float power = StartUpgraded();
  for (const std::string kind : {"machineGun", "freezeGun", "lightning"}) {
    SCOPED_TRACE(kind);
    const Dummy& first = Dummy::At({0, 4});
    const Vehicle_Charge& vehicle = Join(kind);
    // Added after the vehicle has joined, at distance 2 against the first one's 4, to show that a
    // nearer enemy doesn't draw the aim away.
    const Dummy& nearer = Dummy::At({0, -2});
    const auto& stats = VehicleStats<VehicleRangeAttackData>(vehicle);
    // Shots fall on joining and one interval later; the wait stops just short of the third.
    StepSeconds(stats.timeAttack * 2 - 0.05F);
    EXPECT_THAT(first.hits, ElementsAre(FloatEq(stats.damage * power), FloatEq(stats.damage * power)));
    EXPECT_THAT(nearer.hits, IsEmpty());
    EXPECT_FLOAT_EQ(first.frozenFor,
                    kind == "freezeGun" ? VehicleStats<VehicleFreezeData>(vehicle).timeFreeze * power : 0);

    // Out of reach at 30, the first target has to be given up for the nearer one.
    first.Object().SetPosition({0, 30});
    WaitUntil("the next target", [&] { return !nearer.hits.empty(); });
    // Vehicle and dummies are switched off so that the next kind starts without them.
    for (const Component* done : std::array<const Component*, 3>{&vehicle, &first, &nearer})
      done->Object().SetActive(false);
    StepSeconds(1);
  }
}

TEST_F(VehicleTest, LightningLeavesAloneALineThatNowServesAnother) {
  StartSparring();
  const Dummy& fleeing = Dummy::At({0, 3});
  const float pace = VehicleStats<VehicleRangeAttackData>(Join("lightning")).timeAttack;
  fleeing.Object().SetActive(false);
  // The target is gone, so its line must vanish within half an interval. The second vehicle then
  // joins and may be given that same line. The waits add up to one interval plus 0.1, so the first
  // vehicle has fired again by then, and neither may have taken the other's line away.
  StepSeconds(pace / 2);
  EXPECT_EQ(CountOf<Line>(), 0);

  Dummy::At({0, -3});
  Join("lightning");
  StepSeconds(pace / 2 + 0.1F);
  EXPECT_EQ(CountOf<Line>(), 2);
}

TEST_F(VehicleTest, HealAndShieldActOnJoiningAndHellFireHastensThem) {
  const float power = StartUpgraded();
  auto& hero = *Hero().Get<Base_Data>();
  hero.SetHpCurrent(hero.maxHp / 2);
  const Vehicle_Charge& healer = Join("heal");
  const auto& heal = VehicleStats<VehicleHealData>(healer);
  // Turns the hit points gained since the half-full start into a number of heals. With 5 percent
  // and a factor of 1.2, a rise from 0.5 to 0.56 counts as one.
  const auto heals = [&] { return (hero.hpCurrent() / hero.maxHp - 0.5F) * 100 / (heal.percentageHeal * power); };
  const float shielded = VehicleStats<VehicleShieldData>(Join("shield")).timeShield * power;
  StepSeconds(shielded);
  EXPECT_TRUE(Hero().Get<Base_Shield>()->IsShield());
  StepSeconds(0.5F);
  EXPECT_FALSE(Hero().Get<Base_Shield>()->IsShield());
  EXPECT_NEAR(heals(), 1, 0.01F);

  // At a quarter of the usual interval, four more heals fit into one timeAttack, on top of the one
  // given on joining.
  healer.Get<Vehicle_HellFire>()->HellFire(heal.timeAttack * 0.25F);
  StepSeconds(heal.timeAttack);
  EXPECT_NEAR(heals(), 1 + 4, 0.01F);
}

TEST_F(VehicleTest, TheBurnerLeavesFireOnlyWhereItDrives) {
  const float power = StartUpgraded();
  const auto& stats = VehicleStats<VehicleBurnData>(Join("burn"));
  StepSeconds(1);
  EXPECT_EQ(CountOf<Burn>(), 0);
  DriveRight(5);
  // Five units of driving leave 5 to 7 fires, roughly one for each unit.
  ASSERT_NEAR(CountOf<Burn>(), 6, 1);
  const Dummy& onTheTrail = Dummy::At(World::FindAll<Burn>().back()->Position());
  // The extra second outlasts the youngest fire, so the count must fall back to zero.
  StepSeconds(stats.timeBurn + 1);
  EXPECT_THAT(onTheTrail.hits, testing::Contains(FloatEq(stats.damageBurn * power)));
  EXPECT_EQ(CountOf<Burn>(), 0);
}

}  // namespace
}  // namespace tf
