/*
 * Plays the equipment page and the merge board by tapping buttons, then checks both the tiles on
 * screen and the saved items. A test grants items straight into the databases, opens a page, taps,
 * and compares what Listed reads from the tiles with the handles Grant gave it. A handle is only a
 * database and an id, and property() is read again after the taps, so it tells what the menu did
 * to the save. Later tests merge 300 items at once and time the scrolling of as many.
 */
#include <algorithm>

#include "core/catalogue/resources_data.h"
#include "engine/ui/format.h"
#include "menu/equipment/owned_item_tile.h"
#include "menu/menu_test.h"
#include "playtest/meters.h"

namespace tf {
namespace {

class EquipmentTest : public MenuTest {
 protected:
  // Gives the player one item and returns a handle to it. The id exists only after
  // database->Grant, so the slot is set in a second call; with the default kNoSlot the item is
  // owned but not placed.
  static OwnedItem Grant(EquipmentID kind, int rank, int level = 1, int slot = GameDatas::kNoSlot) {
    const EquipmentDatabase* database = ResourcesData::GetEquipmentDatabase(kind);
    const OwnedItem item{database, database->Grant(rank, level)};
    database->UseEquipment(item.id, slot);
    return item;
  }
  void OpenPage() {
    Open();
    Tap("ButtonHeroes");
    Tap("ButtonPageEquipment");
    Step(2);
  }
  void OpenMerge() {
    OpenPage();
    Tap("ButtonMerge");
    Step(2);
  }
  /// What the tiles beneath an object stand for, in the order shown.
  static std::vector<OwnedItem> Listed(std::string_view list) {
    // Walks the tiles in tree order. An empty slot yields an empty OwnedItem rather than being
    // left out, so for "Slots" the index in the result is the slot number in the save. The list
    // itself must exist, because the result of Find is used at once.
    std::vector<OwnedItem> items;
    for (const auto* tile : Find(list)->GetAllInChildren<OwnedItemTile>()) items.push_back(tile->item());
    return items;
  }
  // Places count from 1 in the order shown, so a test must work out the sorted order to know which
  // item it taps.
  void TapMergeItem(int place) { Tap(Format("BoardEquipmentMerge/Item#{0}", place)); }
  static void GrantMany(int count) {
    // Kinds repeat every 6 items and ranks every 7, so the mix repeats only after 42 and each kind
    // meets each rank. Remainders 0 and 6 both give rank 1: item 6 is kind 0 at rank 1, item 5 is
    // kind 5 at rank 6.
    for (int i = 0; i < count; ++i) Grant(static_cast<EquipmentID>(i % 6), 1 + i % 7 % 6);
  }
};

TEST_F(EquipmentTest, TheListSortsByRankThenKindAndFollowsTheSave) {
  OpenPage();
  EXPECT_TRUE(Shows("Empty") && !Shows("ButtonMerge"));
  // The page is already open and is not opened again, so the tiles must appear because the save
  // changed.
  const OwnedItem armor = Grant(EquipmentID::armor, 3);
  const OwnedItem gun = Grant(EquipmentID::gun, 1);
  const OwnedItem rocket = Grant(EquipmentID::rocket, 3);
  const OwnedItem laterGun = Grant(EquipmentID::gun, 1, 5);
  // Rocket and armor share rank 3, and the rocket comes first though it was granted later, so kind
  // decides before age. The two guns tie on both and keep the order they were granted in; the
  // higher level of the second does not lift it.
  EXPECT_EQ(Listed("PageEquipment/Content"), (std::vector{rocket, armor, gun, laterGun}));
  EXPECT_TRUE(!Shows("Empty") && Shows("ButtonMerge"));
}

TEST_F(EquipmentTest, AnItemTakesTheFirstFreeSlotOrIsRefused) {
  const OwnedItem spare = Grant(EquipmentID::gun, 2);
  // Fills all six slots. The wheels have rank 1, so the spare gun of rank 2 sorts ahead of them
  // and is Item#1.
  for (int slot = 0; slot < 6; ++slot) Grant(EquipmentID::wheel, 1, 1, slot);
  OpenPage();
  Tap("Item#1");
  Tap("Equip");
  Tap("NoticePopup/Ok");
  EXPECT_FALSE(spare.property().isPlaced());
  Tap("BoardEquipmentInfomation/Close");

  // Slot5 is freed before Slot3, so the later check tells the lowest free slot from the one freed
  // first. The board stays open after Remove and offers Equip again, hence the Close in each
  // round.
  for (const auto* slot : {"Slot5", "Slot3"}) {
    Tap(slot);
    Tap("Remove");
    EXPECT_TRUE(Shows("Equip"));
    Tap("BoardEquipmentInfomation/Close");
  }
  Tap("Slot3");
  Tap("Item#1");
  Tap("Equip");
  EXPECT_FALSE(Shows("BoardEquipmentInfomation"));
  // Slot names count from 1 and the list from 0, so index 2 is Slot3.
  EXPECT_EQ(Listed("Slots")[2], spare);
  EXPECT_TRUE(Find("Item#1")->Find("Equipped")->IsActive());
}

TEST_F(EquipmentTest, LevelsCostGemsUpToTheCapOfTheRank) {
  const OwnedItem gun = Grant(EquipmentID::gun, 1);
  // The first three levels cost 50, 75 and 100 and bring the gun from level 1 to 4. The fourth
  // costs 125 and finds 124, so that tap brings up the confirmation instead.
  GameDatas::SetGem(50 + 75 + 100 + 124);
  OpenPage();
  Tap("Item");
  for (int tap = 0; tap < 4; ++tap) Tap("LevelUp");
  Tap("ConfirmPopup/Cancel");
  EXPECT_EQ(gun.property().level, 4);
  // Replaces the 124 gems left over with the exact price, so a purse of 0 proves what was charged.
  GameDatas::SetGem(125);
  Tap("LevelUp");
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_FALSE(Shows("LevelUp"));
  EXPECT_EQ(TextOf("Item/Level"), "Lv. 5");
  // Level 5 is the cap of rank 1. Max stands where LevelUp was, and tapping it explains why.
  Tap("Max");
  EXPECT_TRUE(ShowsText("top level of its rank"));
}

TEST_F(EquipmentTest, AMergeKeepsTheMainItemsSlotAndTheHigherLevel) {
  // Main and material differ in both level and slot, so the result shows which of the two each
  // value came from: level 9 from the material, slot 4 from the main item.
  const OwnedItem main = Grant(EquipmentID::core, 2, 7, 4);
  Grant(EquipmentID::core, 2, 9, 1);
  OpenMerge();
  // Both items have the same kind and rank, so they are listed as granted: the first tap picks the
  // main item, the second the material.
  TapMergeItem(1);
  TapMergeItem(2);
  Tap("Merge");
  EXPECT_EQ(TextOf("PopupMerge/Result/Level"), "Lv. 9");
  Tap("PopupMerge/Close");
  EXPECT_EQ(main.property(), (EquipmentProperty{3, 9, 4}));
  EXPECT_EQ(Listed("BoardEquipmentMerge/Content"), std::vector{main});
  // Slot 1 is empty as well, because the material that stood there was used up.
  EXPECT_EQ(Listed("Slots"), (std::vector<OwnedItem>{{}, {}, {}, {}, main, {}}));
  EXPECT_TRUE(Shows("MergeAll"));
}

TEST_F(EquipmentTest, OnlyAnotherItemOfTheSameKindAndRankCanBeTheMaterial) {
  Grant(EquipmentID::gun, EquipmentRankConverter::kMaxRank);
  Grant(EquipmentID::gun, 2);
  const OwnedItem a = Grant(EquipmentID::gun, 1);
  const OwnedItem b = Grant(EquipmentID::gun, 1);
  const OwnedItem c = Grant(EquipmentID::gun, 1);
  Grant(EquipmentID::wheel, 1);
  const OwnedItem none;
  // Each row is a tap and the main item and material expected after it. Rows build on one another,
  // so their order matters. The board lists the gun of top rank, the gun of rank 2, a, b, c and
  // the wheel as Item#1 to Item#6. The top rank cannot be a main item; another rank or kind is
  // ignored as material; a second tap on the material takes it out; and tapping the main item
  // clears both.
  const struct {
    const char* tap;
    OwnedItem main;
    OwnedItem material;
  } steps[] = {
      {"Item#1", none, none}, {"Item#3", a, none},    {"Item#2", a, none}, {"Item#6", a, none},  {"Item#4", a, b},
      {"Item#5", a, c},       {"Result", a, c},       {"Item#5", a, none}, {"Item#4", a, b},     {"Material", a, none},
      {"Item#4", a, b},       {"Item#3", none, none}, {"Item#4", b, none}, {"Main", none, none},
  };
  OpenMerge();
  for (const auto& [tap, main, material] : steps) {
    Tap(Format("BoardEquipmentMerge/{0}", tap));
    // Sum holds main, material and result. The result tile shows the main item even before a
    // material is chosen. A wrong state would spoil every later row, so this stops the test.
    ASSERT_EQ(Listed("Sum"), (std::vector{main, material, main})) << tap;
    EXPECT_EQ(Shows("Merge"), static_cast<bool>(material));
    EXPECT_EQ(Shows("MergeAll"), !main);
  }
}

TEST_F(EquipmentTest, MergeAllPairsOffInSavedOrderAndListsTheNewRanksFirst) {
  const OwnedItem gun = Grant(EquipmentID::gun, 1);
  Grant(EquipmentID::gun, 1, 3);
  const OwnedItem oddGun = Grant(EquipmentID::gun, 1, 5);
  const OwnedItem wheel = Grant(EquipmentID::wheel, 1, 1, 0);
  // Four wheels of rank 1 merge twice over: levels 1 and 2 give rank 2 level 2, levels 3 and 4
  // give rank 2 level 4, and those two give rank 3 level 4. The first item of each pair survives,
  // so the wheel keeps slot 0.
  for (const int level : {2, 3, 4}) Grant(EquipmentID::wheel, 1, level);
  OpenMerge();
  Tap("MergeAll");
  EXPECT_EQ(Listed("BoardEquipmentMerge/Content"), (std::vector{wheel, gun, oddGun}));
  EXPECT_EQ(wheel.property(), (EquipmentProperty{3, 4, 0}));
  // The first two guns pair off and keep level 3. Had the level 5 gun been taken first, this would
  // read 5 and another gun would be left over.
  EXPECT_EQ(gun.property(), (EquipmentProperty{2, 3}));
  EXPECT_EQ(oddGun.property(), (EquipmentProperty{1, 5}));
}

TEST_F(EquipmentTest, MergingThreeHundredItemsLosesAndMakesNothing) {
  GrantMany(300);
  // In items of rank C.
  const auto worth = [] {
    int sum = 0;
    // A merge turns two items of one rank into one of the next, so each rank weighs twice the one
    // below: rank 1 counts 1 and rank 3 counts 4. The sum must not change however the pairs are
    // formed.
    for (const OwnedItem& item : OwnedItem::All()) sum += 1 << (item.property().rank - 1);
    return sum;
  };
  const int before = worth();
  OpenMerge();
  Tap("MergeAll");
  EXPECT_EQ(worth(), before);
  const std::vector<OwnedItem> left = Listed("BoardEquipmentMerge/Content");
  ASSERT_EQ(left, OwnedItem::AllByRank());
  for (size_t i = 1; i < left.size(); ++i) {
    // The list is sorted by rank and then kind, so two items that could still merge would be
    // neighbours, and comparing each with the one before is enough. Equal neighbours are allowed
    // only at the top rank, where nothing merges further.
    const bool pair =
        left[i].database == left[i - 1].database && left[i].property().rank == left[i - 1].property().rank;
    EXPECT_TRUE(!pair || left[i].database->IsMaxRank(left[i].id));
  }
}

// About 0.2 ms a frame on the machine where this was written, and some ten times that under the sanitizers; a frame
// lasts 16.7 ms.
#ifdef TREADFALL_SANITIZE
constexpr double kScrollFrameBudgetMs = 8;
#else
// Ten times the usual cost, and still about an eighth of a frame.
constexpr double kScrollFrameBudgetMs = 2;
#endif

TEST_F(EquipmentTest, ThreeHundredItemsScrollToTheLastAtAFractionOfAFrame) {
  GrantMany(300);
  OpenPage();
  std::vector<double> frameMs;
  // Times the processor work of one frame; both the dragging and the coasting go through it.
  const auto step = [&] {
    const Stopwatch watch;
    Step();
    frameMs.push_back(watch.ProcessorMs());
  };
  // Ten swipes at most, so a list that never reaches its end fails the check below instead of
  // looping forever. A swipe is 30 moves of 40 units.
  for (int swipe = 0; swipe < 10 && !CanTap(*Find("PageEquipment/Item#300")); ++swipe) {
    Press({540, 300});
    for (int y = 340; y <= 1500; y += 40) {
      Move({540, static_cast<float>(y)});
      step();
    }
    Release({540, 1500});
    for (int frame = 0; frame < 30; ++frame) step();
  }
  EXPECT_TRUE(CanTap(*Find("PageEquipment/Item#300")));
  // Puts the median in the middle of the vector without a full sort. A median is not upset by a
  // few frames slowed by the machine.
  std::ranges::nth_element(frameMs, frameMs.begin() + Count(frameMs) / 2);
  EXPECT_LT(frameMs[frameMs.size() / 2], kScrollFrameBudgetMs);
}

}  // namespace
}  // namespace tf
