/*
 * Pins the figures that the catalogue's records yield: prices, grown stats, texts, gifts and
 * random picks. Most tests build a record, set a level and compare the result with worked numbers,
 * often as pairs of a level and the figure due. Others go through ResourcesData and GameDatas,
 * where what is granted or set by one call is seen by the next. The Equipment fixture puts a
 * catalogue of a single gun in place of the full list, so its tests depend on no other item.
 */
#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/heroes.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/rewards.h"
#include "core/catalogue/special_upgrade.h"
#include "core/catalogue/stat_text.h"
#include "core/catalogue/vehicle_database.h"
#include "core/events/event_dispatcher.h"
#include "core/util/enum_names.h"
#include "core/util/weighted_pick.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using Records = EngineTest;
using Figures = std::initializer_list<std::pair<int, int>>;
using testing::HasSubstr;
using testing::IsEmpty;

// The id must be in the catalogue, as the pointer is followed without a test.
const GeneralUpgradeDatabase& Upgrade(GeneralUpgradeID id) { return *ResourcesData::GetGeneralUpgradeDatabase(id); }

TEST_F(Records, AHerosLevelSetsItsPriceAndSkillPoints) {
  RaphenDatabase hero;
  // Level -4 costs the same as level 1, the lowest there is. From 10 to 11 the price rises by
  // 1800, and from 11 to 29 by 32400, which is 18 times as much.
  for (const auto& [level, price] : Figures{{-4, 2000}, {1, 2000}, {10, 10800}, {11, 12600}, {29, 45000}}) {
    hero.SetLevel(level);
    EXPECT_EQ(hero.priceUpgrade(), price) << level;
  }
  hero.SetLevel(1);
  hero.levelStart = 6;
  // The skills stand at 0, 1 and 2, so 3 points are spent, and 3 of the starting 6 are left.
  for (const int skill : {1, 2, 3}) hero.SetLevelSkill(skill, skill - 1);
  EXPECT_EQ(hero.upgradePoint(), 3);
}

TEST_F(Records, HeroSkillsGrowACopyOfTheStats) {
  GroveDatabase grove;
  grove.data.damage = 100;
  grove.data.maxHp = 1000;
  grove.data.timeMainSkill = 4;
  grove.data.ratioDamge = 1;
  // Ten levels of the first skill add 120% to damage, five of the second add 50% to health, and
  // nine of the third add 90% to the skill time: 4 becomes 7.6.
  for (const auto& [skill, level] : Figures{{1, 10}, {2, 5}, {3, 9}}) grove.SetLevelSkill(skill, level);
  EXPECT_FLOAT_EQ(grove.GetData()->damage, 220);
  EXPECT_FLOAT_EQ(grove.GetData()->maxHp, 1500);
  EXPECT_FLOAT_EQ(grove.GetStats().timeMainSkill, 7.6F);
  EXPECT_EQ(grove.GetStats().ratioDamge, 1);
  grove.SetLevelSkill(3, 10);
  // The third skill leaves this ratio at 1 up to level 9 and lifts it only at level 10.
  EXPECT_EQ(grove.GetStats().ratioDamge, 1.5F);

  WoodieDatabase woodie;
  woodie.data.countActiveMainSkill = 5;
  // Each level adds 30% of 5, or 1.5: level 1 gives 6.5, which becomes 6, and level 3 gives 9.5,
  // which becomes 10.
  for (const auto& [level, count] : Figures{{1, 6}, {3, 10}}) {
    woodie.SetLevelSkill(3, level);
    EXPECT_EQ(woodie.GetStats().countActiveMainSkill, count) << "halves round to even";
  }
}

TEST_F(Records, DronesAndVehiclesGrowFromLevelOne) {
  CrazeDatabase craze;
  craze.data.damageSkill = 50;
  // Level 6 comes last on purpose, because the stats below are read at the level left by this
  // loop: five steps of 10% take 50 to 75.
  for (const auto& [level, price] : Figures{{0, 1000}, {1, 1000}, {15, 5800}, {6, 2700}}) {
    craze.SetLevel(level);
    EXPECT_EQ(craze.priceUpgrade(), price) << level;
  }
  EXPECT_FLOAT_EQ(craze.GetStats().damageSkill, 75);

  VehicleShieldDatabase shield;
  shield.data.timeShield = 5;
  EXPECT_EQ(shield.priceUpgrade(), 90);
  // Level 26 is 25 steps above the first, and at 4% a step the time doubles.
  EXPECT_FLOAT_EQ(shield.GetStats(26).timeShield, 10);
}

TEST_F(Records, UpgradesFollowTheirPriceAndValueRules) {
  const auto& gold = Upgrade(GeneralUpgradeID::increaseHp);
  // The early steps are 50 a level, from 500 to 700 over four levels; the last one here, from 54
  // to 55, is 300.
  for (const auto& [level, price] : Figures{{1, 500}, {3, 600}, {5, 700}, {20, 4500}, {54, 29700}, {55, 30000}}) {
    EXPECT_EQ(gold.GetPriceGold(level), price) << level;
  }
  EXPECT_EQ(gold.GetShortDescribe(10), "5.0k");

  const auto& gem = Upgrade(GeneralUpgradeID::decreaseDamageBoss);
  for (const auto& [level, price] : Figures{{1, 50}, {3, 150}, {30, 650}, {90, 1650}, {100, 1850}}) {
    EXPECT_EQ(gem.GetPriceGem(level), price) << level;
  }
  EXPECT_EQ(gem.GetShortDescribe(9), "7.5%");
  EXPECT_EQ(gem.GetValue(25), 12.5F);
  // No level has been set for this upgrade in the test, so its current value is 0.
  EXPECT_EQ(gem.GetCurrentValue(), 0);

  const auto& track = Upgrade(GeneralUpgradeID::critX10);
  EXPECT_EQ(track.GetValue(20), 1);
  // Level 21 of the track does not belong to this upgrade, so it yields 0 and not a smaller value.
  EXPECT_EQ(track.GetValue(21), 0);
  EXPECT_EQ(track.GetPriceAncientCoin(45), 36);
  EXPECT_EQ(track.GetPriceAncientCoin(SpecialUpgrade::kFinished), std::nullopt);
}

TEST_F(Records, VehiclesAndFlatDronePricesKeepTheirWorkedFigures) {
  VehicleMachineGunDatabase gun;
  gun.data.damage = 20;
  EXPECT_FLOAT_EQ(gun.GetStats(11).damage, 40);
  gun.SetLevel(29);
  EXPECT_EQ(gun.priceUpgrade(), 930);

  VehicleBurnDatabase burn;
  burn.vehicleID = VehicleID::burn;
  EXPECT_EQ(burn.GetDescribe(1), "Its trail burns for " + StatText::Duration(10) + " s and deals " +
                                     StatText::Damage(10) + " damage a hit.");
  VehicleFreezeGunDatabase freeze;
  freeze.vehicleID = VehicleID::freezeGun;
  freeze.data.timeFreeze = 1.239F;
  // The time is cut and not rounded: 1.239 has to read like 1.23, where rounding would give 1.24.
  EXPECT_THAT(freeze.GetDescribe(1), HasSubstr(StatText::Duration(1.23F)));

  CrazeDatabase craze;
  craze.SetLevel(10);
  // The same price as at level 15 in the test of growth: it stays flat between the two.
  EXPECT_EQ(craze.priceUpgrade(), 5800);
}

TEST_F(Records, EveryUpgradeIsInTheCatalogueWithItsText) {
  for (const auto id : EnumValues<GeneralUpgradeID>()) {
    if (id == GeneralUpgradeID::none) continue;
    // Has to stop the test on a missing record, since the next line follows the pointer.
    ASSERT_TRUE(ResourcesData::GetGeneralUpgradeDatabase(id)) << EnumName(id);
    // A brace left in the text would mean a placeholder that was never filled in.
    EXPECT_THAT(Upgrade(id).GetDescribe(1), testing::Not(HasSubstr("{")));
  }
}

TEST_F(Records, TheSpecialTrackEndsAllOwned) {
  // The track does not run in number order: 2 leads to 1, and 1 to 3. After 100 there is no next
  // level, which is told by -1.
  for (const auto& [level, next] : Figures{{1, 3}, {95, 100}, {100, -1}, {2, 1}}) {
    EXPECT_EQ(SpecialUpgrade::GetNextLevel(level), next);
  }
  EXPECT_FALSE(SpecialUpgrade::IsOwned(1));
  GameDatas::SetLevelSpecialUpgrade(SpecialUpgrade::kFinished);
  EXPECT_TRUE(SpecialUpgrade::IsOwned(100));
}

class Equipment : public EngineTest {
 protected:
  Equipment() {
    gun.equipmentID = EquipmentID::gun;
    gun.data.percentageDamage = 10;
    ResourcesData::Instance().equipmentDatabases = {&gun};
  }

  EquipmentDatabase gun;
};

TEST_F(Equipment, OnlyPlacedItemsCountInARun) {
  // Rank 3 and level 5 lift the base of 10 to 15.12. The gun of rank 6 granted next is in no slot
  // and must add nothing.
  gun.UseEquipment(gun.Grant(3, 5), 0);
  gun.Grant(6);
  EquipmentValues::CaculateData();
  EXPECT_FLOAT_EQ(EquipmentValues::current().percentageDamage, 15.12F);
  Upgrade(GeneralUpgradeID::increasePowerDamageEquipment).SetLevel(1);
  // The totals are held from the last calculation, so the upgrade shows only after a new one:
  // 15.12 times 1.075 is 16.254.
  EquipmentValues::CaculateData();
  EXPECT_FLOAT_EQ(EquipmentValues::current().percentageDamage, 16.254F);
}

TEST_F(Equipment, DescribesEachBonusOnALine) {
  // With true, the gain is added in brackets: 0.2, which is 2% of the base 10.
  EXPECT_EQ(gun.GetDescribes({}, true),
            "Damage +<color=#ff1805>10</color>% <color=green>(<sprite name=up_icon>0.2)</color>");
  gun.data.percentageHp = 5;
  // Bonuses left at zero get no line, and no line break follows the last one.
  EXPECT_EQ(gun.GetDescribes({}, false), "Damage +<color=#ff1805>10</color>%\nHealth +<color=#00C525>5</color>%");
}

TEST_F(Equipment, AGiftIsWholeWhenAnnouncedEvenUnderAReusedId) {
  // The same seed is set again before the gift, so that the new gun draws the id of the one just
  // removed. Anything left of the old one, such as its slot 2, would then show up in the new gun.
  Random::Seed(1);
  const std::string id = gun.Grant(1, 4);
  gun.UseEquipment(id, 2);
  gun.RemoveEquipment(id);

  std::vector<EquipmentProperty> announced;
  // Reads the gun inside the event, so a rank written after the announcement would be missed here.
  EventDispatcher::AddEvent(EventID::ListEquipmentChanged,
                            {kNoOwner, [&](const std::any&) { announced.push_back(gun.GetEquipmentProperty(id)); }});
  Random::Seed(1);
  GiftPack{LoadRecord<Gift>("gifts/gun_3"), 5}.GetGift()->Use();
  EXPECT_THAT(gun.GetEquipments(), testing::ElementsAre(id));
  // A single entry shows that the gun was announced once, already with rank 3, level 1 and no
  // slot.
  EXPECT_THAT(announced, testing::ElementsAre(EquipmentProperty{3, 1, GameDatas::kNoSlot}));

  LoadRecord<Gift>("gifts/wheel_1")->Use();
  EXPECT_THAT(GameDatas::GetEquipments(EquipmentID::wheel), IsEmpty()) << "its kind is not in this catalogue";
}

TEST_F(Equipment, RanksAndLevelsEndWhereTheyShould) {
  EXPECT_EQ(EquipmentRankConverter::GetRank("S"), 4);
  // A letter that names no rank falls back to the lowest.
  EXPECT_EQ(EquipmentRankConverter::GetRank("Z"), 0);
  // Rank 2 ends at level 10, so one upgrade from 9 fills the level but leaves ranks to climb.
  const std::string second = gun.Grant(2, 9);
  EXPECT_FALSE(gun.IsMaxLevel(second));
  gun.UpgradeLevelEquipment(second);
  EXPECT_TRUE(gun.IsMaxLevel(second));
  EXPECT_FALSE(gun.IsMaxRank(second));
  EXPECT_TRUE(gun.IsMaxRank(gun.Grant(6)));
  EXPECT_EQ(EquipmentDatabase::GetAddition(true, 0.123F), " <color=green>(<sprite name=up_icon>0.12)</color>");
}

TEST_F(Equipment, ADamagedRankIsHeldToThoseThatExist) {
  // Rank 99 comes out as the top rank, with that rank's limit of 30 levels.
  const std::string id = gun.Grant(99);
  EXPECT_EQ(EquipmentRankConverter::GetRankString(gun.GetEquipmentProperty(id).rank), "XS");
  EXPECT_EQ(gun.GetLevelMax(id), 30);
}

TEST_F(Records, BossFightRewardsGrowToAtMostDouble) {
  DataFightboss fight;
  fight.giftPacks = {{LoadRecord<Gift>("gifts/gold"), 100}, {LoadRecord<Gift>("gifts/gem"), 3}};
  // Level 3 with boss level 5 gives a factor of 1.44: 100 gold becomes 144, and 3 gems make 4.32,
  // cut to 4. The last row has reached the limit of 2.
  const std::array<int, 4> cases[] = {{1, 1, 100, 3}, {3, 5, 144, 4}, {11, 9, 200, 6}};
  for (const auto& [level, bossLevel, gold, gems] : cases) {
    fight.level = level;
    fight.SetLevelBoss(bossLevel);
    // Gifts add to what is owned, so each case starts from nothing.
    GameDatas::SetGold(0);
    GameDatas::SetGem(0);
    UseGifts(fight.GetGifts());
    EXPECT_EQ(GameDatas::Gold(), gold);
    EXPECT_EQ(GameDatas::Gem(), gems) << "cut toward zero";
  }
}

TEST_F(Records, AGiftPackGrantsItsCountAndLeavesTheAuthoredGiftAlone) {
  const GiftPack pack{LoadRecord<Gift>("gifts/gold"), 500};
  pack.GetGift()->Use();
  pack.GetGift()->Use();
  EXPECT_EQ(GameDatas::Gold(), 1000);
  EXPECT_EQ(pack.gift->count, 0) << "the authored gift is never changed";
}

TEST_F(Records, LookUpsBeyondTheirListsFindNothing) {
  // Numbers count from 1, so 0 lies just before the lists and 1000 far past them.
  for (const int number : {-1, 0, 1000}) {
    EXPECT_FALSE(ResourcesData::GetDataSpawnEnemies(number));
    EXPECT_FALSE(ResourcesData::GetMapDatabase(number));
    EXPECT_THAT(ZoneReward().GetGifts(number), IsEmpty());
  }
}

TEST_F(Records, WaveSpeedGoesByTheMinuteOfTheHour) {
  DataEnemyWaveSpeed speeds;
  speeds.DataEnemySpeeds = {0, 1, 2, 3, 4, 5, 6};
  // 299 seconds are still minute 4. Minute 25 lies past the seven entries and takes the last one,
  // 6, while 3900 seconds are minute 65, which is minute 5 of its hour.
  for (const auto& [seconds, speed] : Figures{{30, 0}, {299, 4}, {1500, 6}, {3900, 5}}) {
    EXPECT_EQ(speeds.GetSpeedByTime(TimeSpan::FromSeconds(seconds)), speed);
  }
}

TEST_F(Records, WeightsSetTheOddsAndNoWeightPicksNothing) {
  const std::vector<EnemySpawn> wave{{{}, 1}, {{}, 0}, {{}, 3}};
  std::array<int, 3> picks{};
  // The pick points into the wave itself, so subtracting the start of the list gives its index.
  for (int i = 0; i < 4000; ++i) ++picks[PickByWeight(wave) - wave.data()];
  EXPECT_EQ(picks[1], 0);
  // Weight 3 of 4 makes 3000 of 4000 picks likely. The standard deviation is about 27, so a margin
  // of 120 is more than four of them.
  EXPECT_NEAR(picks[2], 3000, 120);
  EXPECT_FALSE(PickByWeight(std::vector<EnemySpawn>{{{}, 0}}));
}

}  // namespace
}  // namespace tf
