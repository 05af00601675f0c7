/*
 * Checks the state of a run in progress: level, talents, clock, open boards, hero, barrier and
 * camera. Tests change that state through GamePlay_Data, GamePlay_Controller and the spawner's
 * bossAction flag, then step frames so the scene can respond. Experience is the usual lever for
 * boards, since a gained level leads to a talent choice, and that choice waits for other boards
 * and for the hero's skill. Time::Scale tells whether the game is held, being 0 while an opening
 * board is up and 1 once play goes on.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "play/boards/story_boards.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_skill.h"
#include "play/run/boss_barrier.h"
#include "play/run/camera_vibrate.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_spawn_enemies.h"
#include "support/play_test.h"

namespace tf {
namespace {

using RunState = PlayTest;

bool IsChoosing() { return Board_UIs::Instance->IsBoardOpening("BoardSelectTalent"); }

TEST_F(RunState, OnlyExperienceBeyondTheNeedRaisesTheLevel) {
  StartRun();
  int levelEvents = 0;
  GamePlay_Data::Instance->onLevelChanged.Add(kNoOwner, [&] { ++levelEvents; });
  GamePlay_Data::SetExp(100);
  EXPECT_EQ(GamePlay_Data::Level(), 1);
  // The first two levels take 400 of the 450 and leave 50 towards the third. Both are gained in
  // one call, yet listeners are told once.
  GamePlay_Data::SetExp(450);
  EXPECT_EQ(GamePlay_Data::Level(), 3);
  EXPECT_EQ(GamePlay_Data::Exp(), 50);
  EXPECT_EQ(GamePlay_Data::ExpMax(), 700);
  EXPECT_EQ(levelEvents, 1);
}

TEST_F(RunState, TalentsStopAtTheTopAndConsumablesAreNotHeld) {
  StartRun();
  int posts = 0;
  EventDispatcher::AddEvent(EventID::TalentChanged, {kNoOwner, [&](const std::any&) { ++posts; }});
  // Seven additions stop at level 6. The seventh and the heal leave the held talents unchanged but
  // still post, which makes 8 posts.
  for (int i = 0; i < 7; ++i) GamePlay_Data::AddTalent(TalentID::magnet);
  GamePlay_Data::AddTalent(TalentID::heal);
  EXPECT_EQ(GamePlay_Data::GetTalents(), (GamePlay_Data::Talents{{TalentID::magnet, 6}}));
  EXPECT_EQ(posts, 8);
}

TEST_F(RunState, TheClockCountsDownAndStandsStillForABoss) {
  StartRun({.stageSelected = 1});
  StepSeconds(2.5F);
  // Two whole seconds off the wave's 180 leave 178, shown as 02:58.
  EXPECT_EQ(TextOf("Clock"), "02:58");
  GamePlay_SpawnEnemies::Instance->bossAction = true;
  StepSeconds(2);
  EXPECT_EQ(TextOf("Clock"), "Boss");
  // Another two seconds have been stepped, but the run's time did not move during the boss.
  EXPECT_EQ(GamePlay_Data::TimeSeconds(), 2);
}

TEST_F(RunState, EachLevelGainedOffersOneChoiceOnceNoOtherBoardIsOpen) {
  StartRun();
  // This is worth two levels, so two choices are owed.
  GamePlay_Data::SetExp(450);
  // Opened before any frame has run, this board is already up when the first choice falls due.
  GamePlay_Controller::Instance->OpenBoard("BoardSummaryTalent");
  Step(10);
  EXPECT_FALSE(IsChoosing());
  GamePlay_Controller::Instance->CloseBoard("BoardSummaryTalent");
  // The third pass makes sure that no extra choice follows the two.
  for (const bool offered : {true, true, false}) {
    Step(3);
    ASSERT_EQ(IsChoosing(), offered);
    if (offered) GamePlay_Controller::Instance->CloseBoard("BoardSelectTalent");
  }
}

TEST_F(RunState, AChoiceWaitsUntilTheHerosSkillIsOver) {
  StartRun();
  Hero_Skill& skill = *Hero().Get<Hero_Skill>();
  skill.Action();
  ASSERT_TRUE(skill.IsSkilling());
  GamePlay_Data::SetExp(150);
  Step(3);
  EXPECT_FALSE(IsChoosing());
  WaitUntil("the end of the skill", [&] { return !skill.IsSkilling(); });
  Step(3);
  EXPECT_TRUE(IsChoosing());
}

TEST_F(RunState, TheGameWaitsUntilTheLastOfTheOpeningBoardsIsClosed) {
  // This upgrade adds a talent choice at the start, so the run opens with two boards, one after
  // the other.
  GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::selectTalentImediate, 1);
  StartRun({.stageSelected = 2, .gameLevel = GameLevel::hard});
  GamePlay_Controller& controller = *GamePlay_Controller::Instance;
  EXPECT_EQ(World::Find<BoardDescribeLevel>()->describeText->text,
            "* " + LanguageManager::GetText("describe_normal") + "\n* " + LanguageManager::GetText("describe_hard"));
  // Closing an unrelated board must not set time going while another still holds it.
  controller.OpenBoard("BoardSummaryTalent");
  controller.CloseBoard("BoardSummaryTalent");
  EXPECT_EQ(Time::Scale(), 0) << "the difficulty's description is still open";
  controller.CloseBoard("BoardDescribeLevel");
  WaitUntil("the opening choice", IsChoosing);
  controller.CloseBoard("BoardSelectTalent");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunState, ANewHeroTakesTheOldOnesPlaceTalentsAndCamera) {
  StartRun();
  GamePlay_Data::AddTalent(TalentID::magnet);
  // The old hero is kept by reference because Hero() returns the new one after the change.
  const Ref<SceneObject> old = &Hero();
  old->SetPosition({7, 3});
  int posts = 0;
  // The listener is added after the talent, so the one post it counts comes from the change of
  // hero.
  EventDispatcher::AddEvent(EventID::TalentChanged, {kNoOwner, [&](const std::any&) { ++posts; }});
  GamePlay_LoadCharacter::Instance->ChangeHero(HeroID::none);
  Step(5);
  EXPECT_FALSE(old->IsActive());
  EXPECT_EQ(Hero().Get<Hero_Data>()->database->heroID, HeroID::hero1) << "an id without a record";
  EXPECT_EQ(Camera::ViewOf(CameraSubject::field).Centre(), Vec2(7, 3));
  EXPECT_EQ(posts, 1);
}

TEST_F(RunState, TheBarrierStaysInsideTheMap) {
  StartRun();
  Vec2 centre(39, -2);
  BossBarrier::Instance->ActiveBarrier(true, centre);
  const BossBarrierData barrier = BossBarrier::Instance->data();
  // The centre is passed by reference and moved until the right edge meets the map's at 40: a
  // width of 10 would give 35. The height is left alone.
  EXPECT_EQ(centre, Vec2(40 - barrier.width / 2, -2));
  EXPECT_EQ(barrier.position, centre);
}

TEST_F(RunState, LateStagesWidenTheViewAndAShakeDiesDown) {
  StartRun({.stageSelected = 8});
  GamePlay_Data::SetTimeGame(TimeSpan::FromSeconds(150));
  // The clock is held at 150 seconds, so the view's size cannot change with time while the shake
  // fades.
  GamePlay_SpawnEnemies::Instance->bossAction = true;
  CameraVibrate::Vibrate(1);
  Step();
  const Camera& camera = *Camera::Showing(CameraSubject::field);
  // The shake shows as an offset of the camera itself, which has to return to 0 and not stay
  // displaced.
  EXPECT_GT(std::abs(camera.Position().y), 0.1F);
  StepSeconds(2);
  EXPECT_NEAR(camera.Position().y, 0, 0.01F);
  EXPECT_FLOAT_EQ(camera.halfHeight, 11);
}

}  // namespace
}  // namespace tf
