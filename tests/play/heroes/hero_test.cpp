/*
 * Plays whole runs to pin down the hero's stats, protections, driving, death and revival. What the
 * hero brings into a run, such as upgrade levels, equipment, the team and gems, is set before
 * StartRun; talents, hits and steering come after it, through the hero that is then in the scene.
 * The tests advance game time themselves with steps and waits, so an expectation can sit just
 * before a deadline and another just after it. Damage is read back as wounds, the distance from
 * full health, so most numbers do not depend on the hero's maximum.
 */
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/save/game_datas.h"
#include "play/boards/board_reborn.h"
#include "play/combat/hit.h"
#include "play/combat/object_init.h"
#include "play/dummy.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_immune.h"
#include "play/heroes/hero_motor.h"
#include "play/heroes/hero_skill.h"
#include "play/items/item_diamond.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_controller.h"
#include "play/run/map.h"
#include "play/weapons/weapon_attack.h"
#include "support/play_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

// Enough to fell a hero in one hit; it also serves as health for an enemy that has to outlast the
// hero's weapons.
constexpr float kLethal = 1e6F;

class HeroTest : public PlayTest {
 protected:
  // Writes the level straight into the shared record. The tests call it before StartRun, so that
  // the hero is built with the upgrade in place.
  static void Buy(GeneralUpgradeID upgrade, int level = 1) {
    ResourcesData::GetGeneralUpgradeDatabase(upgrade)->SetLevel(level);
  }
  // Looks the hero up on each call instead of keeping a reference, so after a revival the same
  // helper reads the new hero's data.
  static Hero_Data& Data() { return *Hero().Get<Hero_Data>(); }
  // Negative if health ever rose above the maximum, so an expectation of exactly 0 also catches
  // overfilling.
  static float Wounds() { return Data().maxHp - Data().hpCurrent(); }
  static Hero_Motor& Motor() { return *Hero().Get<Hero_Motor>(); }
  // The step between press and move lets the stick take the touch before the finger travels. The
  // finger is never lifted, so the direction stays held, and the move takes effect with the
  // caller's next step.
  void Steer(Vec2 direction) {
    const Vec2 thumb(400, 500);
    Press(thumb);
    Step();
    Move(thumb + direction * 150.0F);
  }
};

TEST_F(HeroTest, UpgradesAddToTheRecordAndNeverCompound) {
  Buy(GeneralUpgradeID::increaseDamage, 2);
  Buy(GeneralUpgradeID::increaseHp, 3);
  StartRun();
  // Initialises once more by hand. Bonuses have to be added to the record's figures, not to
  // figures already raised: level 2 of damage must still give 20 more than the record, not 40.
  Hero().Get<ObjectInit>()->InitObject();
  const auto record = Data().database->GetData();
  EXPECT_EQ(Data().currentData().damage, record->damage + 20);
  EXPECT_EQ(Data().hpCurrent(), record->maxHp + 1500);
}

TEST_F(HeroTest, EquipmentRaisesEachStatThatItNames) {
  int slot = 0;
  // Wears one piece of each kind, each in a slot of its own, before the run starts.
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases())
    kind->UseEquipment(kind->Grant(3), slot++);
  StartRun();
  const EquipmentData& bonus = EquipmentValues::current();
  const auto record = Data().database->GetData();
  // Each row holds the figure in play, its base and the bonus in percent: a base of 50 with a
  // bonus of 20 must give 60. The bonus must be above 0, or the row would pass without proving
  // anything.
  for (const auto& [actual, base, percentage] : std::vector<std::array<float, 3>>{
           {Data().currentData().damage, record->damage, bonus.percentageDamage},
           {Data().hpCurrent(), record->maxHp, bonus.percentageHp},
           {Hero().Get<Hero_Skill>()->damager().damage, record->damageMainSkill, bonus.percentageDamageSkill},
           {Motor().Speed(), Motor().speed, bonus.percentageMovement}}) {
    EXPECT_GT(percentage, 0);
    EXPECT_FLOAT_EQ(actual, base * (1 + percentage / 100));
  }
  int crits = 0;
  // Chance is measured over 10000 rolls, so dividing the count by 100 gives percent: 1300 crits
  // are 13%. The bonus is rounded up before it joins the basic 3%.
  for (int i = 0; i < 10000; ++i) crits += Weapon_Attack::crit() ? 1 : 0;
  EXPECT_NEAR(crits / 100.0, 3 + std::ceil(bonus.percentageCrit), 1);
}

TEST_F(HeroTest, EachLevelOfTheMagnetCallsInWhatLiesWithinItsRangeAndNothingBeyond) {
  StartRun();
  const auto& ranges = ResourcesData::GetTalentDatabase<MagnetDatabase>(TalentID::magnet)->ranges;
  for (const float range : ranges) {
    // The gem lies exactly at the range of the next level and must not stir for a second. Adding
    // the talent then raises the level, and the same gem must come in, which tests both sides of
    // each range.
    const SceneObject& gem = Place("items/exp_small", {0, range});
    gem.Get<ItemDiamond>()->exp = 0;
    StepSeconds(1);
    EXPECT_EQ(gem.Position(), Vec2(0, range));
    GamePlay_Data::AddTalent(TalentID::magnet);
    WaitUntil("the gem to be collected", [&] { return !gem.IsActive(); });
  }
}

TEST_F(HeroTest, TheTeamSoftensEveryHitAlikeAndOnlyShotsCanBeDodged) {
  GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero2, 1}, {HeroID::hero3, 2}, {HeroID::hero4, 3}});
  Buy(GeneralUpgradeID::missBulletEnemy, 90);
  StartRun();
  const Damager bite{1, &Dummy::At({30, 30})};
  for (int i = 0; i < 400; ++i) Hit(Hero(), bite);
  // 400 bites of 1 cost 340, so the team takes 15% off each. The tolerance of 0.5 is less than one
  // bite's 0.85, so even a single dodged bite would fail.
  EXPECT_NEAR(Wounds(), 340, 0.5F);

  const Damager shot{1, &Dummy::At({30, 30}, "BulletEnemy")};
  for (int i = 0; i < 2000; ++i) Hit(Hero(), shot);
  // Undodged, 2000 shots would cost 2000 * 0.85 = 1700. If they cost 1530, the share dodged is 100
  // * (1 - 0.9) = 10%.
  const float dodged = 100 * (1 - (Wounds() - 340) / 1700);
  EXPECT_NEAR(dodged, GeneralUpgradeValue(GeneralUpgradeID::missBulletEnemy), 2);
  EXPECT_GT(dodged, 1);
  EXPECT_TRUE(Find("MissHit"));
}

TEST_F(HeroTest, TheImmortalSaveBlocksOneLethalHitForASecond) {
  Buy(GeneralUpgradeID::immortalOnLowHeal);
  StartRun();
  Hit(Hero(), {kLethal});
  StepSeconds(0.9F);
  // Falls 0.9 s after the first hit, still inside the second of protection; the third hit comes at
  // 1.1 s and must kill.
  Hit(Hero(), {kLethal});
  EXPECT_EQ(Wounds(), 0);
  StepSeconds(0.2F);
  Hit(Hero(), {kLethal});
  EXPECT_FALSE(Hero().IsActive());
}

TEST_F(HeroTest, EnemiesCannotBiteAnImmuneHeroWhoStillCollects) {
  StartRun();
  Hero().Get<Hero_Immune>()->Immunity(1);
  auto& beetle = *Place("enemies/beetle", {0, -0.8F}).Get<Base_Data>();
  // The inner assignment raises the maximum first, then the current health follows, so the beetle
  // survives the hero's fire until the bite.
  beetle.SetHpCurrent(beetle.maxHp = kLethal);
  Place("items/exp_small", {1.3F, 0});
  StepSeconds(0.95F);
  EXPECT_EQ(Wounds(), 0);
  EXPECT_GT(GamePlay_Data::Exp(), 0);
  // Proves that the beetle was in reach all along and that immunity alone had held it off.
  WaitUntil("a bite", [] { return Wounds() > 0; });
}

TEST_F(HeroTest, RevivesOnceAsAnotherHeroWithTheRunsTalentsAndThenLoses) {
  GameDatas::UnlockHero(HeroID::hero4);
  GameDatas::SetGem(1000);
  StartRun();
  for (int i = 0; i < 6; ++i) GamePlay_Data::AddTalent(TalentID::magnet);
  Hero().SetPosition({7, 3});
  Hit(Hero(), {kLethal});
  StepSeconds(3.9F);
  EXPECT_TRUE(Find("wreck"));
  EXPECT_FALSE(Find("BoardReborn"));
  ASSERT_TRUE(WaitFor("BoardReborn"));

  // Placed after the first hero's death, so its list of hits starts with the revival.
  const Dummy& near = Dummy::At({7, 11});
  World::FindAll<HeroRebornItem>().at(3)->Select();
  World::Find<BoardReborn>()->Reborn();
  Step(3);
  EXPECT_EQ(Data().database->heroID, HeroID::hero4);
  EXPECT_EQ(Hero().Position(), Vec2(7, 3));
  EXPECT_FALSE(Find("wreck"));
  EXPECT_TRUE(Find("blast"));
  // The new hero was given no magnet here, so a radius above 3 shows that the run's talents were
  // carried over.
  EXPECT_GT(Hero().Find("magnet")->Get<CircleCollider>()->Radius(), 3);
  EXPECT_THAT(near.hits, ElementsAre(5000, 500)) << "the blast, then the new hero's shock wave alone";

  StepSeconds(5.1F);
  Hit(Hero(), {kLethal});
  // The board was still absent 3.9 s after the first death and came later. Waiting 4.1 s and
  // finding the game ended shows that the second death offers nothing.
  StepSeconds(4.1F);
  EXPECT_TRUE(GamePlay_Controller::Instance->endGame());
  EXPECT_FALSE(Find("BoardReborn"));
}

TEST_F(HeroTest, NoRevivalIsOfferedOnceTheRunHasBeenWonOrInATrial) {
  StartRun();
  Hit(Hero(), {kLethal});
  GamePlay_Controller::Instance->EndGame(true);
  // Restores normal time in case ending the game changed the scale; the five seconds must really
  // pass for the absence of the board to mean anything.
  Time::SetScale(1);
  StepSeconds(5);
  EXPECT_FALSE(Find("BoardReborn"));

  StartRun({.gameMode = GameMode::tryHero, .heroTry = HeroID::hero5});
  Hit(Hero(), {kLethal});
  EXPECT_TRUE(GamePlay_Controller::Instance->endGame());
}

TEST_F(HeroTest, TheHealTalentHealsAndNeverOverfills) {
  StartRun();
  Hit(Hero(), {2000});
  GamePlay_Data::AddTalent(TalentID::heal);
  EXPECT_LT(Wounds(), 2000);
  for (int i = 0; i < 5; ++i) GamePlay_Data::AddTalent(TalentID::heal);
  EXPECT_EQ(Wounds(), 0);
}

TEST_F(HeroTest, DrivesAlongTheHullWhileItTurnsAndStaysOnTheMap) {
  StartRun();
  Steer({1, -0.01F});
  Step(4);
  // The stick points right and slightly down, so any gain in y comes from the hull still facing up
  // while it turns. Moving straight along the stick would make y negative.
  EXPECT_GT(Hero().Position().y, Hero().Position().x);
  StepSeconds(12);
  EXPECT_FLOAT_EQ(Hero().Position().x, Map::Instance->bounds().max.x - Motor().extents.x);
}

// Its collider is narrower than its hull, which would otherwise cross the barrier's sides.
TEST_F(HeroTest, StopsWithItsHullAtTheCornerOfAClosedBarrier) {
  StartRun();
  Vec2 centre = Hero().Position();
  BossBarrier::Instance->ActiveBarrier(true, centre);
  const BossBarrierData box = BossBarrier::Instance->data();
  Steer({1, 1});
  StepSeconds(6);
  // The hull radius comes off both axes: a box 10 wide and 20 high around the origin, with a
  // radius of 1, stops the hero at (4, 9).
  const Vec2 corner = box.position + Vec2(box.width, box.height) / 2.0F - Motor().hullRadius;
  EXPECT_NEAR(Hero().Position().x, corner.x, 1e-3F);
  EXPECT_NEAR(Hero().Position().y, corner.y, 1e-3F);
}

TEST_F(HeroTest, EvenASlowTurnerReachesTheCentreAndIgnoresTheStickOnTheWay) {
  StartRun();
  Hero().SetPosition({-4, 0});
  Motor().speedRotate = 1;
  Motor().moveToCenter = true;
  // Pulls the stick straight down, away from the path to the centre, so obeying it would show.
  Steer({0, -1});
  WaitUntil("the centre", [] { return !Motor().moveToCenter; }, 60);
  EXPECT_LE(Length(Hero().Position()), 0.5F);
}

TEST_F(HeroTest, BoostsDoubleTheSpeedAndAddUp) {
  StartRun();
  const float usual = Motor().Speed();
  Motor().SpeedUp(8);
  StepSeconds(4.5F);
  Motor().SpeedUp(8);
  StepSeconds(12.9F);
  // Now 17.4 s after the first call, far beyond a single boost of 8, the speed is still doubled
  // and not quadrupled: overlapping boosts extend the time, not the factor. By 18.9 s it must be
  // over.
  EXPECT_NEAR(Motor().Speed(), 2 * usual, 0.1F);
  StepSeconds(1.5F);
  EXPECT_NEAR(Motor().Speed(), usual, 0.1F);
  EXPECT_FALSE(Motor().speedTrail->IsActive());
}

}  // namespace
}  // namespace tf
