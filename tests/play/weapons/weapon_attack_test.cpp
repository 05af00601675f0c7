/*
 * Checks the firing clock and the damage rolls of Weapon_Attack through a subclass that merely
 * counts its shots. Arm starts the run and hangs the weapon on the hero; tests then change its
 * fields and step frames, or call damager many times to sample the rolls. Upgrades that a test
 * needs are set before Arm.
 */
#include <set>

#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "play/heroes/hero_data.h"
#include "play/weapons/weapon_attack.h"
#include "support/play_test.h"

namespace tf {
namespace {

struct CountingWeapon : Weapon_Attack {
  float cooldown = 1;
  bool armed = false;
  int shots = 0;

  // The multiplier has to be part of the result, or the energy cube could not shorten this
  // weapon's cooldown.
  float timeAttack() const override { return timeAttackMultiply * cooldown; }
  bool active() const override { return armed; }
  void Attack() override { ++shots; }
};

class WeaponAttackTest : public PlayTest {
 protected:
  CountingWeapon& Arm() {
    StartRun();
    auto& weapon = World::Create("weapon", &Hero()).Add<CountingWeapon>();
    weapon.OnObjectInited();
    Step(10);
    return weapon;
  }
  int FramesToNextShot(const CountingWeapon& weapon) {
    int frames = 0;
    // Gives up after kPatience frames, so a weapon that never fires fails a comparison instead of
    // hanging the test.
    for (const int before = weapon.shots; weapon.shots == before && frames < kPatience; ++frames) Step();
    return frames;
  }
};

TEST_F(WeaponAttackTest, FiresOnceActiveThenAtEachCooldownWhichTheEnergyCubeShortensMidway) {
  CountingWeapon& weapon = Arm();
  EXPECT_EQ(weapon.shots, 0);
  weapon.armed = true;
  EXPECT_EQ(FramesToNextShot(weapon), 1);
  EXPECT_NEAR(FramesToNextShot(weapon), 60, 1);

  Step(10);
  for (int i = 0; i < 3; ++i) GamePlay_Data::AddTalent(TalentID::energyCube);
  const int cut =
      ResourcesData::GetTalentDatabase<EnergyCubeDatabase>(TalentID::energyCube)->percentageReduceReloads[2];
  // The 10 frames already waited count towards the shortened cooldown. With a cut of 20 percent
  // the 60 frames become 48, of which 38 remain.
  EXPECT_NEAR(10 + FramesToNextShot(weapon), 0.6 * (100 - cut), 1.5);
}

TEST_F(WeaponAttackTest, NeverFiresInAPauseOrTwiceInAFrame) {
  CountingWeapon& weapon = Arm();
  weapon.armed = true;
  Step();
  Time::SetScale(0);
  weapon.ResetAttack();
  Step(30);
  // The one shot dates from before the pause, although ResetAttack was called during it.
  EXPECT_EQ(weapon.shots, 1);

  Time::SetScale(1);
  weapon.cooldown = 0;
  weapon.OnObjectInited();
  Step(10);
  // Even without a cooldown, ten frames add just ten shots to the first.
  EXPECT_EQ(weapon.shots, 11);
}

TEST_F(WeaponAttackTest, ThreeHitsInAHundredAreCriticalAndTheTalentRaisesTheirDamage) {
  CountingWeapon& weapon = Arm();
  GamePlay_Data::AddTalent(TalentID::percentageCrit);
  const float base = Hero().Get<Hero_Data>()->currentData().damage;
  const auto* talent = ResourcesData::GetTalentDatabase<PercentageCritDatabase>(TalentID::percentageCrit);
  int crits = 0;
  for (int i = 0; i < 20000; ++i) {
    const Damager hit = weapon.damager();
    const bool crit = hit.info == DamagerInfo::crit;
    crits += crit ? 1 : 0;
    // A critical hit doubles the damage before the talent adds to it: an increase of 100 percent
    // makes it three times the base.
    ASSERT_FLOAT_EQ(hit.damage, crit ? base * (2 + talent->percentageDamageCritIncrease[0] / 100) : base);
  }
  // Three percent of 20000 is 600, and the margin is nearly four standard deviations of about 24.
  EXPECT_NEAR(crits, 600, 90);
}

TEST_F(WeaponAttackTest, TheTwoUpgradeRollsNeedNoCriticalHitAndStack) {
  ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::critX10)->SetLevel(70);
  ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::critX100)->SetLevel(80);
  CountingWeapon& weapon = Arm();
  const float base = Hero().Get<Hero_Data>()->currentData().damage;
  std::set<int> factors;
  for (int i = 0; i < 300000; ++i) {
    const Damager hit = weapon.damager();
    factors.insert(RoundToInt(hit.damage / base));
    ASSERT_EQ(hit.info == DamagerInfo::crit, hit.damage > base);
  }
  // 1000 appears only when both rolls succeed on the same hit, hence the many draws.
  EXPECT_THAT(factors, testing::IsSupersetOf({10, 100, 1000}));
}

}  // namespace
}  // namespace tf
