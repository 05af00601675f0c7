/*
 * Places pickups near the hero or far from it and checks what they do to the run, to the hero and
 * to the save. An item is collected by letting time pass until it goes inactive, so the hero's own
 * reach or a magnet does the work. Items put far away stay on the ground, to expire or to await an
 * effect that reaches them. Boxes are tested apart, for when they return and where they are
 * scattered.
 */
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/save/game_datas.h"
#include "play/combat/base_data.h"
#include "play/items/item_box.h"
#include "play/items/item_diamond.h"
#include "play/items/loot.h"
#include "play/run/game_play_spawn_enemies.h"
#include "support/play_test.h"

namespace tf {
namespace {

class Items : public PlayTest {
 protected:
  static inline const Vec2 kInReach{1, 0};
  static inline const Vec2 kFarAway{0, 30};

  void Collect(SceneObject& item) {
    WaitUntil("the item to be used", [&] { return !item.IsActive(); });
  }
  static SceneObject& PlaceGem(Vec2 position) {
    SceneObject& gem = Place("items/exp_small", position);
    gem.Get<ItemDiamond>()->exp = 20;
    return gem;
  }
};

TEST_F(Items, TheBoosterRaisesAGemButNotWhatExpiredGemsBanked) {
  BoosterExpDatabase booster;
  booster.talentID = TalentID::boosterExps;
  booster.percentageExpsIncrease.fill(12.5F);
  auto& talents = ResourcesData::Instance().talentDatabases;
  // The list holds a pointer to this local record, which must therefore outlive the run. At the
  // front, it is met first by a search that starts there.
  talents.insert(talents.begin(), &booster);
  StartRun();
  GamePlay_Data::AddTalent(TalentID::boosterExps);

  PlaceGem(kFarAway);
  StepSeconds(30);
  PlaceGem(kFarAway);
  Collect(PlaceGem(kInReach));
  // 20 * 1.125 = 22.5, and the fraction is dropped.
  EXPECT_EQ(GamePlay_Data::Exp(), 22);
  // The first far gem is now 61 s old and has expired; the second, 30 s younger, goes in the next
  // wait. Their 20 + 20 are banked without the bonus.
  StepSeconds(31);
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("small"), 1);
  StepSeconds(31);
  EXPECT_EQ(GamePlay_Data::ExpSave(), 40) << "the gem that was used does not expire too";

  Collect(PlaceGem(kInReach));
  // The next gem brings the bank along: 40 + 22.5, cut to 62. Had the bonus covered the bank too,
  // it would be 60 * 1.125 = 67.
  EXPECT_EQ(GamePlay_Data::Exp(), 22 + 62);
  EXPECT_EQ(GamePlay_Data::ExpSave(), 0);
}

TEST_F(Items, GoldIsWorthLessOutsideTheStages) {
  StartRun();
  for (const auto& [mode, worth] : {std::pair{GameMode::normal, 15}, {GameMode::endless, 7}, {GameMode::arena, 3}}) {
    GameSetup::Current().gameMode = mode;
    // Starts from zero in each mode, so the label shows the worth of this one coin.
    GamePlay_Data::SetGold(0);
    SceneObject& coin = Place("items/gold", kInReach);
    coin.Get<ItemGold>()->gold = 15;
    Collect(coin);
    EXPECT_EQ(TextOf("Gold"), std::to_string(worth));
  }
  EXPECT_EQ(GameDatas::Gold(), 0);
}

TEST_F(Items, PrizesTakeEffectAtOnce) {
  StartRun();
  Base_Data& hero = *Hero().Get<Base_Data>();
  // Nearly empty, so that the meat's 30% fits below the maximum: with 1000 in all, 1 becomes 301.
  hero.SetHpCurrent(1);
  SceneObject& farGem = PlaceGem(kFarAway);
  for (const char* item : {"items/gem", "items/ancient_coin", "items/meat", "items/magnet"})
    Collect(Place(item, kInReach));
  // Nothing else would bring in a gem 30 units away, so this waits on the magnet collected last.
  Collect(farGem);
  EXPECT_EQ(GameDatas::Gem(), 10);
  EXPECT_EQ(GameDatas::AncientCoin(), 1);
  EXPECT_FLOAT_EQ(hero.hpCurrent(), 1 + hero.maxHp * 0.3F);
  EXPECT_EQ(GamePlay_Data::Exp(), 20);
}

TEST_F(Items, ABombHitsOnlyWhatIsInSight) {
  StartRun({.stageSelected = 5});
  GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseBombItem, 30);
  const auto toughEnemy = [](Vec2 position) {
    Base_Data* enemy = Place("enemies/grub", position).Get<Base_Data>();
    enemy->maxHp = 10'000;
    enemy->SetHpCurrent(enemy->maxHp);
    return enemy;
  };
  // The view is taller than it is wide: 9.8 units up is in sight, 10 units to the side is not.
  const Base_Data* seen = toughEnemy({0, 9.8F});
  const Base_Data* unseen = toughEnemy({10, 0});
  // Halts the hero's routines so that the bomb alone accounts for the health lost.
  for (Component* part : Hero().GetAllInChildren<Component>()) part->StopRoutines();
  Collect(Place("items/bomb", kInReach));
  EXPECT_FLOAT_EQ(seen->hpCurrent(), 10'000 - 5400);
  EXPECT_EQ(unseen->hpCurrent(), 10'000);
}

TEST_F(Items, ABoxComesBackOnlyWhileFewOfItsItemsLieAboutAndNoBossIsOn) {
  StartRun();
  ItemBox& box = *Place("items/box", kFarAway).Get<ItemBox>();
  box.timeReload = 1;
  box.itemsSource = {{Template::Load("items/gold")}};
  for (int lying = 1; lying <= 2; ++lying) {
    WaitUntil("the box", [&] { return box.IsVisible(); }, 31 * Time::kFramesPerSecond);
    // Two blows in a row must yield a single coin, or the count would run ahead of the round.
    box.TakeDamage({});
    box.TakeDamage({});
    EXPECT_EQ(Count(World::FindAll<ItemGold>()), lying);
  }
  StepSeconds(2);
  EXPECT_FALSE(box.IsVisible());

  // With two coins about, the box stayed away. Picking one up leaves a number that allowed a
  // return before, so from here on only the boss holds it back.
  GamePlay_SpawnEnemies::Instance->bossAction = true;
  World::Find<ItemGold>()->Pick(Hero());
  StepSeconds(5);
  EXPECT_FALSE(box.IsVisible());
  GamePlay_SpawnEnemies::Instance->bossAction = false;
  Step(2);
  EXPECT_TRUE(box.IsVisible());
}

TEST_F(Items, ScatteringPutsBoxesOnWholeCoordinatesOnce) {
  StartRun();
  auto& aid = World::Create("boxes").Add<RandomPosItemBox>();
  aid.posXMax = aid.posYMax = 5;
  aid.isRandomPos = true;
  SceneObject& box = Place("items/box", kFarAway);
  box.SetParent(&aid.Object());
  aid.Scatter();
  const Vec2 place = box.Position();
  // A position equal to its own rounded and clamped copy is whole and within 5 of the origin. The
  // starting point, 30 units up, would fail this, so the box must have moved.
  EXPECT_EQ(place, glm::clamp(glm::round(place), -5.0F, 5.0F));
  box.SetPosition(kFarAway);
  aid.Scatter();
  EXPECT_EQ(box.Position(), kFarAway);
}

}  // namespace
}  // namespace tf
