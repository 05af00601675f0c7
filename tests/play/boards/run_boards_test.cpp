/*
 * Plays runs to their end and works the boards that follow by tapping them: revival, victory,
 * defeat and pause. A test first puts gems, stars or claims into the save, then starts a run,
 * brings it to the wanted board, and checks the save, the setup of the next run and what the board
 * shows. The save carries over from one run to the next within a test, so the loops either set
 * what they depend on again or rely on the order of their cases.
 */
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/ui/image.h"
#include "play/boards/board_reborn.h"
#include "play/boards/result_boards.h"
#include "play/heroes/hero_immune.h"
#include "play/run/game_play_controller.h"
#include "support/play_test.h"

namespace tf {
namespace {

using testing::HasSubstr;

class RunBoardsTest : public PlayTest {
 protected:
  // Deals far more damage than a hero is expected to survive and returns once the revival board is
  // up. A run must be going on.
  void Fall() {
    Damager blow;
    blow.damage = 1e9F;
    Hero().Get<IDamageable>()->TakeDamage(blow);
    WaitFor("BoardReborn");
  }
  static void End(bool victory) { GamePlay_Controller::Instance->EndGame(victory); }
  // Waits until the present scene's loading manager is destroyed, which shows that the scene was
  // replaced. Call it before the switch is over; afterwards it would hold the new manager and wait
  // for yet another switch.
  void WaitForSwitch() {
    const Ref<LoadingManager> old = LoadingManager::Instance;
    WaitUntil("another scene", [&] { return !old; });
  }
};

TEST_F(RunBoardsTest, ARevivalSwapsInAnOwnedHeroAtThatHerosPrice) {
  GameDatas::SetCountReborn(2);
  GameDatas::SetGem(120);
  GameDatas::UnlockHero(HeroID::hero2);
  StartRun();
  Fall();
  EXPECT_FALSE(Find("BoardReborn/Free"));
  EXPECT_THAT(TextOf("BoardReborn/Gems"), HasSubstr(" 250"));

  // The hero3 was not unlocked, so the tap on it brings up a notice and hero2 stays chosen.
  for (const HeroID heroID : {HeroID::hero2, HeroID::hero3}) {
    for (HeroRebornItem* entry : World::FindAll<HeroRebornItem>()) {
      if (entry->database->heroID == heroID) Tap(entry->Object());
    }
  }
  Tap("NoticePopup/Ok");
  Tap("BoardReborn/Gems");
  EXPECT_EQ(PlayedHero(), HeroID::hero2);
  // The revival took 100 of the 120 gems, the price for hero2. The 250 shown at first could not
  // have been paid.
  EXPECT_EQ(GameDatas::Gem(), 20);
  EXPECT_EQ(GameDatas::CountReborn(), 3);
  EXPECT_TRUE(Hero().Get<Hero_Immune>()->IsImmunity());
  EXPECT_EQ(Time::Scale(), 1);
}

// With a revival count of 1 all three ways are on offer. The free one and the advert raise the
// count to 2, while giving up leaves it and leads to defeat.
TEST_F(RunBoardsTest, ANewPlayerRevivesFreeOrForAnAdvertOrGivesUp) {
  for (const std::string way : {"Free", "Advert", "GiveUp"}) {
    GameDatas::SetCountReborn(1);
    StartRun();
    Fall();
    EXPECT_EQ(TextOf("BoardReborn/Count"), "Revive 1/1") << "a run has one revival, whatever the save's free ones";
    Tap("BoardReborn/" + way);
    if (way == "Advert") Tap("advert_card/Close");
    Step(3);
    EXPECT_EQ(Find("BoardDefeat") != nullptr, way == "GiveUp") << way;
    EXPECT_EQ(GameDatas::CountReborn(), way == "GiveUp" ? 1 : 2) << way;
  }
}

// A leadsTo of 0 stands for any scene but the play scene. Claimed zones stay in the save, so the
// case without them has to come first.
TEST_F(RunBoardsTest, NextLeadsOneStageOnOrHome) {
  const struct {
    GameMode mode;
    int stage;
    bool zonesClaimed;
    int leadsTo;
  } cases[] = {{GameMode::normal, 5, false, 0},
               {GameMode::normal, 5, true, 6},
               {GameMode::normal, 20, true, 0},
               {GameMode::fightboss, 1, true, 2},
               {GameMode::fightboss, 5, true, 0}};
  // Boss 2 gets a saved level of 7, which the setup must take over only when Next leads to that
  // boss; in the other cases it stays 1.
  GameDatas::SetLevelBossFightboss(2, 7);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stage);
    for (int zone = 2; test.zonesClaimed && zone <= 5; ++zone) GameDatas::ClaimZone(zone);
    StartRun({.stageSelected = test.stage, .gameMode = test.mode});
    End(true);
    Tap("BoardVictory/Next");
    // The button goes dead with the first tap, so an impatient second one cannot start another
    // switch.
    EXPECT_FALSE(CanTap(*Find("BoardVictory/Next")));
    WaitForSwitch();
    EXPECT_EQ(Scenes::Current() == kPlayScene ? GameSetup::Current().stageSelected : 0, test.leadsTo);
    EXPECT_EQ(GameSetup::Current().levelBossFightboss, test.leadsTo == 2 ? 7 : 1);
  }
}

// The run is played on hard. Without a star on stage 2 Next falls back to normal there; one star
// is enough to stay on hard.
TEST_F(RunBoardsTest, NextKeepsTheDifficultyOnlyWhereTheNextStageHasOpenedIt) {
  for (const auto& [starsOfNext, leadsTo] :
       {std::pair{0, GameLevel::normal}, {1, GameLevel::hard}, {3, GameLevel::hard}}) {
    SCOPED_TRACE(starsOfNext);
    GameDatas::SetStarStage(2, starsOfNext);
    StartRun({.stageSelected = 1, .gameLevel = GameLevel::hard});
    End(true);
    Tap("BoardVictory/Next");
    WaitForSwitch();
    EXPECT_EQ(GameSetup::Current().stageSelected, 2);
    EXPECT_EQ(GameSetup::Current().gameLevel, leadsTo);
  }
}

TEST_F(RunBoardsTest, AnAdvertGrantsTheRewardsAgainAndOnlyThenReadsAsClaimed) {
  StartRun();
  const int before = GameDatas::Gold();
  End(true);
  // The victory pays at once, so the difference is exactly one reward, and the advert must bring
  // the total to two.
  const int reward = GameDatas::Gold() - before;
  const int views = Find("BoardVictory/Rewards")->ChildCount();
  ASSERT_GT(reward, 0);
  Tap("Double");
  // While the advert shows, the board offers neither the button nor the claimed label; the grant
  // waits for the advert to close.
  EXPECT_FALSE(Find("Double") || Find("Doubled"));
  Tap("advert_card/Close");
  WaitFor("Doubled");
  EXPECT_EQ(GameDatas::Gold(), before + 2 * reward);
  EXPECT_EQ(Find("BoardVictory/Rewards")->ChildCount(), 2 * views);
}

TEST_F(RunBoardsTest, TheExperienceBarEndsWhereTheSaveStands) {
  for (const auto& [victory, exp] : {std::pair{true, 350}, {false, 300}, {false, 340}}) {
    GameDatas::SetPlayerLevel(1);
    GameDatas::SetPlayerExp(exp);
    StartRun();
    End(victory);
    // Gives the bar time to finish moving. Its fill times the experience needed for the next level
    // must then match the saved experience to within half a point, also if the level has risen.
    StepSeconds(4);
    const int level = GameDatas::playerLevel();
    EXPECT_EQ(TextOf("Progress/Level"), Format("Lv. {0}", level));
    EXPECT_NEAR(World::Find<ResultBoard>()->expBar->fillAmount * GameDatas::GetPlayerExpForLevel(level + 1),
                GameDatas::playerExp(), 0.5F);
  }
}

TEST_F(RunBoardsTest, ThePauseBoardListsTalentsAndSavesItsOptions) {
  StartRun({.stageSelected = 3, .gameLevel = GameLevel::hard});
  Tap("BoardDescribeLevel/Start");
  GamePlay_Data::AddTalent(TalentID::magnet);
  PressKey(Key::escape);
  EXPECT_EQ(TextOf("BoardSummaryTalent/Title"), "Stage 3 (<color=#F6FF2F>Hard</color>)");
  Tap("Talents/Talent");
  EXPECT_TRUE(ShowsText(ResourcesData::GetTalentDatabase(TalentID::magnet)->GetTalentDescribe(1)));
  Tap("NoticePopup/Ok");

  // Right comes first and left second, so at least one of the two taps has to change the setting.
  for (const bool left : {false, true}) {
    Tap(left ? "Side/Left" : "Side/Right");
    EXPECT_EQ(GameDatas::uiGamePlayAnchorLeft(), left);
  }
  const bool voice = GameDatas::IsVoice();
  Tap("Voice/Switch");
  EXPECT_NE(GameDatas::IsVoice(), voice);
  PressKey(Key::escape);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tf
