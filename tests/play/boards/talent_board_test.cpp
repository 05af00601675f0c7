/*
 * Checks how talents are drawn and how the two boards that hand them out behave, the card board
 * after a level-up and the wheel from a talent box. Some tests call the draw directly and look at
 * its lists or its frequencies. The others start a run, hold some talents, open a board and
 * compare the talent levels held before and after. Both boards stop the game's time, so play going
 * on again shows that a board has closed.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "play/boards/board_select_talent.h"
#include "play/boards/board_talent_spin.h"
#include "play/boards/talent_draw.h"
#include "play/boards/talent_views.h"
#include "play/combat/base_shield.h"
#include "play/heroes/hero_immune.h"
#include "play/items/talent_spin_box.h"
#include "play/run/game_play_controller.h"
#include "support/play_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

class TalentBoardTest : public PlayTest {
 protected:
  static void Hold(TalentID talentID, int level) {
    while (GamePlay_Data::GetLevelTalent(talentID) < level) GamePlay_Data::AddTalent(talentID);
  }
  // Adds up levels, not talents: magnet at 2 and oilBottle at 1 make 3. A win counts whether it
  // brings a new talent or raises a held one.
  static int LevelsHeld() {
    int levels = 0;
    for (const auto& held : GamePlay_Data::GetTalents()) levels += held.second;
    return levels;
  }
  static std::vector<TalentID> Ids(const TalentList& list) {
    std::vector<TalentID> ids;
    for (const TalentDatabase* talent : list) ids.push_back(talent->talentID);
    return ids;
  }
  /// How often a single card satisfies the test, in percent.
  static int PercentOfDraws(auto test) {
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += test(*DrawTalentCards(HeroID::hero1, 1, 6).front());
    // With 4,000 draws, 40 hits make one percent, and the fraction is dropped: 3,139 hits give 78.
    return hits / 40;
  }

  // One point beyond the maximum is enough for the next level. The reference is good only as long
  // as the board exists.
  BoardSelectTalent& LevelUp() {
    GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1);
    WaitFor("BoardSelectTalent");
    return *World::Find<BoardSelectTalent>();
  }
  void WaitForPlay() {
    WaitUntil("the game to go on", [] { return Time::Scale() > 0; });
  }
  static void HitTalentBox() { Place("items/talent_box", {9, 9}).Get<IDamageable>()->TakeDamage({}); }
};

TEST_F(TalentBoardTest, TheDrawFavoursOwnTalentsAndKeepsToHeroAndStage) {
  StartRun();
  GameSetup& setup = GameSetup::Current();
  setup.stageSelected = 1;
  const auto own = [](const TalentDatabase& talent) { return talent.heroID == HeroID::hero1; };
  const auto magnetic = [](const TalentDatabase& talent) { return talent.talentID == TalentID::magnetic; };
  const auto late = [](const TalentDatabase& talent) { return talent.stageRequire > 1; };
  // Consumables, and talents tied to another hero; those with no hero are open to everyone.
  const auto foreign = [&](const TalentDatabase& talent) {
    return talent.consume || (!own(talent) && talent.heroID != HeroID::none);
  };
  // The last, even draw may hit an own talent too.
  EXPECT_NEAR(PercentOfDraws(own), 78, 4);
  EXPECT_NEAR(PercentOfDraws(magnetic), 9, 2);
  // A draw returns fewer cards than asked for when it runs out, so asking for 99 shows as much of
  // the pool as it will give.
  EXPECT_TRUE(std::ranges::none_of(DrawTalentCards(HeroID::hero1, 99, 6),
                                   [&](auto* talent) { return late(*talent) || foreign(*talent); }));

  // The setup is a reference to the current one, so the next draw already follows the new mode, in
  // which talents of later stages are allowed.
  setup.gameMode = GameMode::tryHero;
  EXPECT_NEAR(PercentOfDraws(own), 91, 2);
  EXPECT_LE(PercentOfDraws(magnetic), 1);
  EXPECT_TRUE(std::ranges::any_of(DrawTalentCards(HeroID::hero1, 99, 6), [&](auto* talent) { return late(*talent); }));
}

TEST_F(TalentBoardTest, AFullRunIsOfferedWhatCanStillRiseAndThenConsumables) {
  StartRun();
  Hold(TalentID::magnet, 6);
  Hold(TalentID::oilBottle, 5);
  // With two talents held and a limit of 2, nothing new may come, and magnet is at its top. One
  // card is dealt instead of three, because cards do not repeat; the wheel does repeat a talent to
  // fill its places.
  EXPECT_THAT(Ids(DrawTalentCards(HeroID::hero1, 3, 2)), ElementsAre(TalentID::oilBottle));
  EXPECT_THAT(Ids(DrawWheelTalents(HeroID::hero1, 2)), ElementsAre(TalentID::oilBottle, TalentID::oilBottle));
  Hold(TalentID::oilBottle, 6);
  EXPECT_THAT(Ids(DrawTalentCards(HeroID::hero1, 3, 2)), ElementsAre(TalentID::heal));
}

TEST_F(TalentBoardTest, OneCardIsTakenAndTheHeroReturnsImmune) {
  StartRun();
  const BoardSelectTalent& board = LevelUp();
  // Read before the tap, since the board goes away with the choice. Elements count from 0 and
  // cards from 1, so element 1 is Card2.
  const TalentID offered = board.GetElement(1).talentID();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("Card2/Select");
  // Another tap before play goes on must not take a second card.
  TapAt({540, 1200});
  WaitForPlay();
  EXPECT_THAT(GamePlay_Data::GetTalents(), ElementsAre(std::pair(offered, 1)));
  EXPECT_TRUE(Hero().Get<Hero_Immune>()->IsImmunity());

  LevelUp();
  Tap("Card1/Select");
  // Counts levels because the second card may raise the first talent instead of adding another.
  EXPECT_EQ(LevelsHeld(), 2);
}

// The first reroll takes 100 of the 150 gems. The 50 left do not pay for a second, which ends in a
// notice and costs nothing.
TEST_F(TalentBoardTest, ARerollCostsGemsAndAnAdvertTakesEveryCard) {
  GameDatas::SetGem(150);
  StartRun();
  LevelUp();
  Tap("RerollGems");
  Tap("RerollGems");
  EXPECT_FALSE(Find("ConfirmPopup")) << "a run has no shop to offer";
  Tap("NoticePopup/Ok");
  EXPECT_EQ(GameDatas::Gem(), 50);
  Tap("TakeAll");
  // Nothing is granted while the advert is still open; closing it gives all three cards.
  EXPECT_EQ(LevelsHeld(), 0);
  Tap("advert_card/Close");
  WaitForPlay();
  EXPECT_EQ(GamePlay_Data::GetTalents().size(), 3U);
}

TEST_F(TalentBoardTest, WithNothingToOfferNeitherBoardHoldsTheGame) {
  StartRun();
  ResourcesData::Instance().talentDatabases.clear();
  // Both ways to a board are tried with an empty catalogue, first the level-up and then the box. A
  // board that opened with nothing to choose would leave the time stopped.
  GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1);
  Step(5);
  HitTalentBox();
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TalentBoardTest, TheWheelStopsOnEverySectorThatItGrants) {
  StartRun();
  Hold(TalentID::magnet, 1);
  Hold(TalentID::oilBottle, 1);
  HitTalentBox();
  // The levels are granted as soon as the box breaks, before the wheel turns. Taking off the two
  // held already leaves the number of spins to expect.
  const int wins = LevelsHeld() - 2;
  EXPECT_THAT(wins, testing::AnyOf(1, 3, 5));

  BoardTalentSpin& wheel = *World::Find<BoardTalentSpin>();
  float last = 0;
  float lastStep = 0;
  // Keeps the latest angle and how far the wheel moved to reach it. The exchange stores the new
  // angle and hands back the one before.
  wheel.spin->onSpin.Add(kNoOwner, [&](float angle) { lastStep = DeltaAngle(std::exchange(last, angle), angle); });
  for (int spin = 0; spin < wins; ++spin) {
    // The start has to be seen first; a wheel that is not turning yet would pass for one that has
    // stopped.
    WaitUntil("a spin", [&] { return wheel.spin->spining(); });
    WaitUntil("its end", [&] { return !wheel.spin->spining(); });
    Step(2);
    EXPECT_LT(std::abs(lastStep), 1.5F) << "it braked beside the sector and jumped";
    // The comparison is exact: the wheel has to end on a sector's own angle, not just near it.
    const auto reached = std::ranges::find_if(wheel.items, [&](const auto& sector) { return sector->angle == last; });
    ASSERT_NE(reached, wheel.items.end());
    EXPECT_TRUE((*reached)->selectObj->IsActive());
  }
  WaitFor("BoardTalentDetail");
  StepSeconds(2);
  EXPECT_EQ(Find("Prizes")->ChildCount(), wins);
  Tap("BoardTalentDetail/Continue");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Hero().Get<Base_Shield>()->IsShield());
}

TEST_F(TalentBoardTest, SkippingTheWheelKeepsItsWinsAndListsNoneBeyondTheTopLevel) {
  StartRun();
  Hold(TalentID::magnet, 2);
  while (GamePlay_Data::GetLevelTalent(TalentID::magnet) < 6) {
    const int before = LevelsHeld();
    HitTalentBox();
    Tap("BoardTalentSpin/Skip");
    StepSeconds(2);
    // Also ends the test if a box brings nothing, as the loop would otherwise go on forever.
    ASSERT_GT(LevelsHeld(), before);
    // Near the top level a box can win more than magnet can still take, and the list must show
    // just the levels really gained.
    EXPECT_EQ(Find("Prizes")->ChildCount(), LevelsHeld() - before);
    PressKey(Key::escape);
  }
}

TEST_F(TalentBoardTest, APrizesStarsPopInClearOfItsFrame) {
  StartRun();
  Hold(TalentID::magnet, 2);
  HitTalentBox();
  Tap("BoardTalentSpin/Skip");
  WaitFor("BoardTalentDetail");
  Step();
  const TalentSummaryElement& tile = *World::Find<TalentSummaryElement>();
  const Rect frame = Element::WorldBoxOf(*tile.Object().Find("Slot"));
  // Growing about its middle from 1.3 times its size, a star reaches (1.3 - 1) / 2 = 0.15 of its
  // height beyond each edge, which is the gap asked for below.
  const Rect stars = Element::WorldBoxOf(tile.star->Object());
  // A star that shows grows in from 1.3 times its size.
  EXPECT_GE(frame.min.y - stars.max.y, 0.15F * stars.Size().y);
}

}  // namespace
}  // namespace tf
