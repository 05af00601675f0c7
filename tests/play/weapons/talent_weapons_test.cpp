/*
 * Tries talent weapons in the play scene against dummies that keep the damage of their hits. The
 * fixture starts a run and switches off the hero's other weapons; a test then takes a talent or
 * mounts a gun, lets game time pass and reads the hits. Expected values mostly come from the
 * weapon's own database record, so the tests follow the shipped numbers. One parameterised test
 * puts the listed weapons through the same check, and the tests after it cover what is peculiar to
 * single weapons.
 */
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/pools/object_pooled.h"
#include "core/util/enum_names.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "play/boards/talent_element.h"
#include "play/combat/object_init.h"
#include "play/dummy.h"
#include "play/enemies/enemy_data.h"
#include "play/heroes/hero_data.h"
#include "play/projectiles/burn.h"
#include "play/weapons/talents/aimed_guns.h"
#include "play/weapons/talents/auras.h"
#include "play/weapons/talents/black_hole.h"
#include "play/weapons/talents/burst_weapons.h"
#include "play/weapons/talents/drill_shot.h"
#include "play/weapons/talents/launchers.h"
#include "play/weapons/talents/orbit_weapons.h"
#include "play/weapons/talents/ordnance.h"
#include "support/play_test.h"

namespace tf {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The real hero in the real scene, with its own weapons held still.
class TalentWeapons : public PlayTest {
 protected:
  TalentWeapons() {
    StartRun();
    for (Weapon_Attack* weapon : Hero().GetAllInChildren<Weapon_Attack>()) {
      // Weapons beside Magnetic_Attack, under the same parent, stay active because the tests wake
      // them by taking talents. Any other weapon would add hits of its own and spoil the counts.
      if (!weapon->Object().IsInside(*Hero().GetInChildren<Magnetic_Attack>()->Object().Parent()))
        weapon->Object().SetActive(false);
    }
  }

  // Adds levels until the talent has reached the one asked for, so a talent that is already there
  // stays as it is, and going from 1 to 6 adds five.
  static void Take(TalentID talent, int level = 1) {
    while (GamePlay_Data::GetLevelTalent(talent) < level) GamePlay_Data::AddTalent(talent);
  }
  template <class Weapon>
  static const auto& RecordOf() {
    // The weapon must already hang under the hero: the result of the search is dereferenced
    // without a check.
    return *Hero().GetInChildren<Weapon>()->database;
  }

  /// Gives the hero one of the guns that only some heroes carry.
  void Mount(const std::string& gun) {
    Template::Load("weapons/guns/" + gun).Instantiate(&Hero())->Get<Weapon_Attack>()->OnObjectInited();
    Step();
  }

  /// Trigger dummies never push the hero or each other.
  static Dummy& Target(Vec2 position) {
    Dummy& dummy = Dummy::At(position);
    dummy.Get<Collider>()->SetTrigger(true);
    return dummy;
  }
  static std::vector<Dummy*> Crowd() {
    std::vector<Dummy*> crowd;
    // The radius runs from 1 to about 6.4, the root of 40.8. Its square grows by 0.2 per dummy,
    // which keeps the density even, and the turn of 137.5 degrees keeps neighbours from lining up.
    for (int i = 0; i < 200; ++i) crowd.push_back(&Target(Direction(137.5F * i) * std::sqrt(1 + i * 0.2F)));
    return crowd;
  }
  static int PooledOut() { return Count(World::FindAll<ObjectPooled>()); }
};

struct WeaponCase {
  TalentID talent;
  int level;
  // A plain function pointer, so that rows for different database types fit in one table.
  float (*ratio)(const TalentDatabase&, int level);
  // Null for a weapon that needs no mounting.
  const char* gun;
};

template <class Database>
float RatioOf(const TalentDatabase& record, int level) {
  // A record of another type makes this cast throw, so a wrong pairing in the table fails its
  // test.
  const auto& own = dynamic_cast<const Database&>(record);
  // Decided at compile time: a record with one ratio per level is read at the level, and one with
  // a single ratio gives the same answer at both levels.
  if constexpr (requires { own.ratioDamages; }) {
    return AtLevel(own.ratioDamages, level);
  } else {
    return own.ratioDamage;
  }
}

std::vector<WeaponCase> AllWeapons() {
  std::vector<WeaponCase> all;
  for (int level : {1, 6}) {
    all.insert(all.end(), {{TalentID::magnetic, level, RatioOf<MagneticDatabase>},
                           {TalentID::sawBlade, level, RatioOf<SawBladeDatabase>},
                           {TalentID::oilBottle, level, RatioOf<OilBottleDatabase>},
                           {TalentID::lightning, level, RatioOf<LightningDatabase>},
                           {TalentID::slashVortex, level, RatioOf<SlashVortexDatabase>},
                           {TalentID::axe, level, RatioOf<AxeDatabase>},
                           {TalentID::blackHole, level, RatioOf<BlackHoleDatabase>},
                           {TalentID::drillShot, level, RatioOf<DrillShotDatabase>},
                           {TalentID::mines, level, RatioOf<MinesDatabase>},
                           {TalentID::rocket, level, RatioOf<RocketDatabase>},
                           {TalentID::laserVortex, level, RatioOf<LaserVortexDatabase>},
                           {TalentID::earthquake, level, RatioOf<EarthquakeDatabase>},
                           {TalentID::laser, level, RatioOf<LaserDatabase>, "laser"},
                           {TalentID::missile, level, RatioOf<MissileDatabase>, "missile"},
                           {TalentID::penetrating, level, RatioOf<PenetratingDatabase>, "penetrating"}});
  }
  return all;
}

class EveryWeapon : public TalentWeapons, public testing::WithParamInterface<WeaponCase> {};

TEST_P(EveryWeapon, IsSilentUntilTakenThenDealsItsRatioAndLeavesNothingOut) {
  const auto [talent, level, ratio, gun] = GetParam();
  const std::vector<Dummy*> crowd = Crowd();
  StepSeconds(1);
  const int outBefore = PooledOut();
  // At this point no talent is taken and no gun mounted, so a hit would come from a weapon that
  // fires uninvited.
  for (const Dummy* dummy : crowd) ASSERT_THAT(dummy->hits, IsEmpty());

  if (gun) Mount(gun);
  Take(talent, level);
  Step();
  // A mounted gun has had a frame before its talent was taken. Hits from then need not carry the
  // talent's ratio, so they are dropped.
  for (Dummy* dummy : crowd) dummy->hits.clear();
  StepSeconds(12);
  std::vector<float> hits;
  for (const Dummy* dummy : crowd) hits.insert(hits.end(), dummy->hits.begin(), dummy->hits.end());
  ASSERT_FALSE(hits.empty());
  std::ranges::sort(hits);
  const float heroDamage = Hero().Get<Hero_Data>()->currentData().damage;
  // Critical hits sort to the top and any weaker hits to the bottom, so the value a third of the
  // way up stands for an ordinary hit: index 30 of 90.
  EXPECT_FLOAT_EQ(hits[hits.size() / 3], heroDamage * ratio(*ResourcesData::GetTalentDatabase(talent), level));

  // With the weapons off nothing new is fired, and the count can fall back to what it was before.
  for (Weapon_Attack* weapon : Hero().GetAllInChildren<Weapon_Attack>()) weapon->Object().SetActive(false);
  WaitUntil("everything to return to its pool", [&] { return PooledOut() <= outBefore; });
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::ValuesIn(AllWeapons()), [](const auto& run) {
  // The level keeps the two rows of one talent from sharing a test name, which must be unique.
  return fmt::format("{}{}", EnumName(run.param.talent), run.param.level);
});

TEST_F(TalentWeapons, SawsRestBetweenShowingsUntilTheTopLevel) {
  const auto& record = RecordOf<SawBlade_Attack>();
  Dummy &hugging = Target({0.4F, 0}), &onTheRing = Target({2, 0}), &further = Target({3.2F, 0});
  Take(TalentID::sawBlade);
  StepSeconds(record.timeLife + 0.1F);
  EXPECT_FALSE(onTheRing.hits.empty());
  onTheRing.hits.clear();
  hugging.hits.clear();
  // Together with the wait above this ends 0.1 seconds before timeLoad, so the window lies wholly
  // between two showings.
  StepSeconds(record.timeLoad - record.timeLife - 0.2F);
  EXPECT_EQ(onTheRing.hits.size() + hugging.hits.size() + further.hits.size(), 0);

  Take(TalentID::sawBlade, 6);
  // Waits beyond the life of a showing, so that hits in the following second prove that the saws
  // no longer rest.
  StepSeconds(record.timeLife + 0.5F);
  further.hits.clear();
  StepSeconds(1);
  EXPECT_FALSE(further.hits.empty());
  EXPECT_THAT(World::FindAll<Saw>(), SizeIs(record.countSaws[5]));
}

TEST_F(TalentWeapons, AxesSpiralOutWhileTheVortexClosesIn) {
  Take(TalentID::axe);
  Take(TalentID::laserVortex);
  StepSeconds(1);
  // Length measures from the world's origin, so both checks rely on the hero standing there. After
  // one second the axe should be about speedRotate units out and the vortex at half its first
  // range.
  EXPECT_NEAR(Length(World::Find<Axe>()->Position()), Hero().GetInChildren<Axe_Attack>()->axes.speedRotate, 0.2F);
  EXPECT_NEAR(Length(World::Find<LaserVortex>()->Position()), RecordOf<LaserVortex_Attack>().ranges[0] / 2, 0.2F);
  StepSeconds(1.2F);
  EXPECT_FALSE(World::Find<Axe>() || World::Find<LaserVortex>());
}

TEST_F(TalentWeapons, ABlackHolePulsesAsDescribedAndPullsAllButBosses) {
  const auto& record = RecordOf<BlackHole_Attack>();
  Take(TalentID::blackHole);
  WaitUntil("a hole", [] { return World::Find<BlackHole>() != nullptr; });
  const Vec2 centre = World::Find<BlackHole>()->Position();
  Dummy &bug = Target(centre + Vec2(1.2F, 0)), &boss = Target(centre - Vec2(1.2F, 0));
  // Both dummies get a body, which leaves Boss_Data as the only difference between them.
  bug.Object().Add<RigidBody>();
  boss.Object().Add<RigidBody>();
  auto& life = boss.Object().Add<Boss_Data>();
  // The inner assignment runs first, so the maximum is already 1 when the current health is set.
  life.SetHpCurrent(life.maxHp = 1);
  WaitUntil("the hole's end", [] { return !World::Find<BlackHole>(); });
  EXPECT_LT(Distance(bug.Position(), centre), 0.05F);
  EXPECT_NEAR(Distance(boss.Position(), centre), 1.2F, 0.01F);
  // One fewer than the intervals that fit in the life: a life of 3 with an impact every 0.5 would
  // give 5 hits.
  EXPECT_THAT(boss.hits, SizeIs(RoundToInt(record.timeLife / record.timeImpact) - 1));
}

TEST_F(TalentWeapons, TheBracerLengthensFiresButNotFuses) {
  Take(TalentID::bracer, 6);
  Take(TalentID::mines);
  Take(TalentID::oilBottle, 2);
  StepSeconds(1.2F);
  EXPECT_EQ(World::Find<Mines>()->timeLife, RecordOf<Mines_Attack>().timeLife);
  const auto fires = World::FindAll<Burn>();
  ASSERT_THAT(fires, SizeIs(3));
  EXPECT_GT(fires[0]->timeLife, RecordOf<OilBottle_Attack>().timeLife);
  // Three offsets of equal length, 120 degrees apart, add up to zero around the origin. A bunched
  // spread would leave a remainder.
  EXPECT_LT(Length(fires[0]->Position() + fires[1]->Position() + fires[2]->Position()), 0.1F) << "evenly spread";
}

TEST_F(TalentWeapons, ARocketThatArrivesEarlyExplodesOnce) {
  auto& rocket = *Place("weapons/talent_shots/rocket", {-45, 20}).Get<Rocket>();
  rocket.Get<PointerMovement>()->speed = 100;
  rocket.timeLife = 2;
  Dummy& target = Target({5, 28});
  rocket.Fire(kRight);
  // Twice the rocket's timeLife, so a second explosion at the end of that life would show up as a
  // second hit.
  StepSeconds(4);
  EXPECT_THAT(target.hits, SizeIs(1));
}

TEST_F(TalentWeapons, ADrillBouncesOutOfACorner) {
  const Rect view = Camera::ViewOf(CameraSubject::field);
  auto& drill = *Place("weapons/talent_shots/drill", view.max - 0.01F).Get<Drill>();
  drill.timeLife = 9;
  drill.Fire(Direction(45));
  StepSeconds(0.5F);
  // A bounce off both walls reverses the heading, so half a second later the drill should be half
  // its speed back down the diagonal.
  EXPECT_LT(Distance(drill.Position(), view.max - Direction(45) * drill.speed / 2.0F), 0.4F);
}

TEST_F(TalentWeapons, LightningStrikesEachTargetOnScreenOnceAndAgainAtAnyTalent) {
  // The view reaches further up than sideways: 8 above is on screen, while 9 to the right is not.
  Dummy &left = Target({-4, 0}), &above = Target({0, 8}), &offScreen = Target({9, 0});
  Take(TalentID::lightning, 5);
  StepSeconds(1);
  EXPECT_THAT(left.hits, SizeIs(1));
  EXPECT_THAT(above.hits, SizeIs(1));
  // An unrelated talent, which shows that the second strike does not depend on lightning itself
  // gaining a level.
  Take(TalentID::magnet);
  StepSeconds(1);
  EXPECT_THAT(left.hits, SizeIs(2));
  EXPECT_THAT(offScreen.hits, IsEmpty());
}

TEST_F(TalentWeapons, TheLaserFiresAtTheTwoNearestBeforeItsTalent) {
  // The furthest dummy is made first, so a laser that took targets in order of creation would
  // fail.
  Dummy &third = Target({5, 0}), &first = Target({0, 2}), &second = Target({-3, 0});
  Mount("laser");
  StepSeconds(1);
  EXPECT_THAT(first.hits, SizeIs(1));
  EXPECT_THAT(second.hits, SizeIs(1));
  EXPECT_THAT(third.hits, IsEmpty());
}

TEST_F(TalentWeapons, AGunLosesTheShotItSpendsTurningAndKeepsItsTarget) {
  Dummy& behind = Target({0, -5});
  Mount("missile");
  StepSeconds(0.9F);
  EXPECT_FALSE(World::Find<Missile>());
  // Placed only after the gun has turned to the one behind, so a gun that chose afresh for each
  // shot would switch to it.
  Dummy& nearer = Target({0, 2});
  StepSeconds(0.9F);
  EXPECT_THAT(behind.hits, SizeIs(4)) << "two missiles, each on contact and on exploding";
  EXPECT_THAT(nearer.hits, IsEmpty());
}

TEST_F(TalentWeapons, TheEnergyDrinkHealsAtOnceOnlyTheFirstTime) {
  auto& hero = *Hero().Get<Hero_Data>();
  const auto& record = RecordOf<EnergyDrink_Attack>();
  hero.SetHpCurrent(hero.maxHp / 2);
  Take(TalentID::energyDrink);
  StepSeconds(1);
  Take(TalentID::energyDrink, 2);
  StepSeconds(1);
  EXPECT_NEAR(hero.hpCurrent() / hero.maxHp * 100, 50 + record.percentageHeals[0], 0.01F);
  // One second has passed since the second level was taken, so this completes its reload and
  // brings the second heal.
  StepSeconds(record.timeReloads[1] - 1);
  EXPECT_NEAR(hero.hpCurrent() / hero.maxHp * 100, 50 + record.percentageHeals[0] + record.percentageHeals[1], 0.01F);
}

TEST_F(TalentWeapons, EveryDescriptionIsFilledWithShortNumbersAndFitsItsCard) {
  GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1);
  ASSERT_TRUE(WaitFor("Card2/Select"));
  // The label of a real card, so overflow is measured against the room that players get.
  Text& label = *World::Find<TalentElement>()->describeText;
  for (const char* language : {"English", "Spanish"}) {
    LanguageManager::SetLanguage(language);
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
      for (int level = 1; level <= (talent->consume ? 1 : kMaxTalentLevel); ++level) {
        const std::string text = talent->GetTalentDescribe(level);
        // Rejects a placeholder left unfilled and a number with three decimals: 0.25 passes and
        // 0.125 does not.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[{}]|\\.[0-9]{3}")));
        label.text = text;
        Step();
        EXPECT_FALSE(label.Overflows()) << text;
      }
    }
  }
}

}  // namespace

}  // namespace tf
