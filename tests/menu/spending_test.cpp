/*
 * Checks what the player pays and receives in the shop, the chests, the upgrade tree and the
 * vehicle tab. Each purchase test sets a purse chosen to run out at a known point, taps through
 * the menu, and then compares the saved balances and levels with the labels on screen. A purchase
 * the purse cannot cover has to open a popup and leave the save as it was.
 */
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/special_upgrade.h"
#include "core/catalogue/vehicle_database.h"
#include "core/save/game_datas.h"
#include "core/save/ids.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "menu/menu_test.h"
#include "menu/upgrades/upgrade_nodes.h"
#include "platform/clock.h"

namespace tf {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class SpendingTest : public MenuTest {
 protected:
  void Buy(const std::string& node, const std::string& popup = "GeneralPopup") {
    Tap(node);
    Tap(popup + "/Buy");
  }

  // Collects one rank per owned piece across all equipment kinds, so the size of the result is
  // also the number of pieces owned.
  static std::vector<int> OwnedRanks() {
    std::vector<int> ranks;
    for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
      for (const std::string& id : kind->GetEquipments()) ranks.push_back(kind->GetEquipmentProperty(id).rank);
    }
    return ranks;
  }
};

TEST_F(SpendingTest, AGoldPackTakesAndGivesOnceAndThenSendsThePlayerForGems) {
  // One pack costs 60 gems, so 100 pays for the first tap and leaves 40. The second tap falls
  // short and raises the ConfirmPopup that is accepted below.
  GameDatas::SetGem(100);
  Open();
  Tap("ButtonShop");
  Tap("GoldPack1/Buy");
  Tap("GoldPack1/Buy");
  EXPECT_EQ(TextOf("GemCounter"), "40");
  EXPECT_EQ(TextOf("GoldCounter"), "2000");
  Tap("ConfirmPopup/Ok");
  StepSeconds(3);
  EXPECT_TRUE(CanTap(*Find("BoardShop/OpenLadder")));
}

TEST_F(SpendingTest, TenChestsAreSavedBeforeTheyAreShownOneByOne) {
  GameDatas::SetGem(2340);
  Open();
  Tap("GemCounter");
  Tap("BoardShop/EliteChest/BuyTen");
  // The price is the whole 2340 gems. Balance and pieces are checked before any NewItem is waited
  // for, so leaving during the reveal could not lose a paid chest.
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_THAT(OwnedRanks(), SizeIs(10));
  EXPECT_THAT(OwnedRanks(), Each(testing::AnyOf(2, 3, 4)));
  EXPECT_FALSE(Shows("PopupChestEquipment/supply"));

  WaitFor("NewItem");
  // The second item must still be missing when the first appears, or the reveal would not be one
  // by one.
  EXPECT_FALSE(Shows("NewItem#2"));
  WaitFor("NewItem#10");
  Tap("PopupChestEquipment/Continue");
  Tap("BoardShop/EliteChest/BuyOne");
  EXPECT_TRUE(Shows("ConfirmPopup"));
  EXPECT_THAT(OwnedRanks(), SizeIs(10));
}

TEST_F(SpendingTest, TheFreeChestComesBackAfterFiveHours) {
  Open();
  Tap("ButtonShop");
  Tap("OpenFree");
  EXPECT_THAT(OwnedRanks(), IsEmpty());
  WatchAdvert();
  EXPECT_THAT(OwnedRanks(), SizeIs(1));
  EXPECT_FALSE(Shows("OpenFree") || Shows("ButtonShop/Badge"));

  // Each round adds 2.6 hours: 2.6 in total is short of the five, and 5.2 is past them. Restarting
  // in between shows that the waiting time survives in the save.
  for (const bool isBack : {false, true}) {
    clock.Advance(TimeSpan::FromHours(2.6));
    Restart();
    Tap("ButtonShop");
    EXPECT_EQ(Shows("OpenFree"), isBack);
    EXPECT_EQ(Shows("SupplyChest/BuyOne"), !isBack);
  }
}

TEST_F(SpendingTest, GeneralUpgradesAreBoughtInOrder) {
  GameDatas::SetGold(1000);
  GameDatas::SetGem(50);
  Open();
  EXPECT_TRUE(Shows("ButtonUpgrades/Badge")) << "asked before the tab has ever been shown";
  Tap("ButtonUpgrades");
  // Health comes after Damage in this level, so trying it first must cost nothing.
  Buy("Level1/Health");
  EXPECT_EQ(GameDatas::Gold(), 1000);
  TapAt({1000, 1600});

  for (const std::string node : {"Damage", "Health", "Perk"}) Buy("Level1/" + node);
  EXPECT_EQ(GameDatas::Gold() + GameDatas::Gem(), 0);
  EXPECT_EQ(GameDatas::GetLevelGeneralUpgrade(), 2);
  EXPECT_EQ(GeneralUpgradeValue(GeneralUpgradeID::increaseHp), 500);
  EXPECT_FALSE(Shows("ButtonUpgrades/Badge"));

  Buy("Level2/Damage");
  EXPECT_TRUE(Shows("ConfirmPopup"));
  EXPECT_EQ(GameDatas::GetNodeGeneralUpgrade(), 0);
}

TEST_F(SpendingTest, EverySpecialLevelSellsAKindThatHasAnEffectThere) {
  Open();
  std::vector<int> levels;
  // The tab has not been opened, so its nodes are found only with inactive objects included.
  for (const auto* node : World::FindAll<SpecialUpgradeElement>(Inactive::include)) {
    levels.push_back(node->level());
    const bool hasNoValue = node->database->GetShortDescribe(node->level()).empty();
    EXPECT_TRUE(hasNoValue || node->database->GetValue(node->level()) > 0) << node->level();
  }
  EXPECT_THAT(levels, testing::ElementsAreArray(SpecialUpgrade::levelsActivate));
}

TEST_F(SpendingTest, TheLastSpecialUpgradeLeavesTheTrackOwned) {
  GameDatas::SetLevelGeneralUpgrade(101);
  GameDatas::SetLevelSpecialUpgrade(100);
  // The last upgrade costs 100 coins, so 99 is one short and brings up the notice. SpecialPopup
  // stays open beneath it, which lets the second Buy go through without tapping the node again.
  GameDatas::SetAncientCoin(99);
  Open();
  Tap("ButtonUpgrades");
  Buy("Level100/Special", "SpecialPopup");
  Tap("NoticePopup/Ok");
  GameDatas::SetAncientCoin(100);
  Tap("SpecialPopup/Buy");
  EXPECT_EQ(GameDatas::AncientCoin(), 0);
  EXPECT_TRUE(Shows("Level100/Special/Owned") && Shows("Level1/Special/Owned"));
  EXPECT_EQ(Find("SpecialTrack/Fill")->Get<Image>()->fillAmount, 1);
}

TEST_F(SpendingTest, AVehicleIsRaisedToItsCapAndNoFurther) {
  GameDatas::SetGem(1000);
  Open();
  ASSERT_THAT(ResourcesData::GetVehicleDatabases(), testing::Not(IsEmpty()));
  const VehicleDatabase* vehicle = ResourcesData::GetVehicleDatabases()[0];
  // Level 29 is one below the cap of 30. That last step costs 930 of the 1000 gems, and the 70
  // left cannot raise the second vehicle, which stays at level 1.
  vehicle->SetLevel(29);
  Tap("ButtonVehicles");
  Tap("VehicleCard/Upgrade");
  EXPECT_EQ(TextOf("VehicleCard#1/Level"), "Lvl. 30/30");
  EXPECT_FALSE(Shows("VehicleCard#1/Upgrade"));
  EXPECT_EQ(GameDatas::Gem(), 70);

  Tap("VehicleCard#2/Upgrade");
  EXPECT_TRUE(Shows("ConfirmPopup"));
  EXPECT_EQ(TextOf("VehicleCard#2/Level"), "Lvl. 1/30");
}

}  // namespace

}  // namespace tf
