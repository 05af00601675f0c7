/*
 * Photographs the boards that open over a run. A scenario starts a quiet field, puts the run or
 * the save into the state that a board reports, opens the board by play or by a direct call, and
 * steps frames before it shoots. The state lives in GamePlay_Data and the run's controller, so the
 * helpers that touch it are called after StartQuietField.
 */
#include "core/save/game_datas.h"
#include "play/boards/board_reborn.h"
#include "play/boards/board_talent_spin.h"
#include "play/boards/result_boards.h"
#include "play/items/talent_spin_box.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_spawn_enemies.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

// Time passes only with stepped frames, so the wait decides how far a board's opening has got in
// the picture.
void ShootAfter(Photographer& game, float seconds, const std::string& label = {}) {
  game.StepSeconds(seconds);
  game.Shoot(label);
}

// AddTalent raises a talent by one level a call, so magnetic at 6 takes six calls and the whole
// table 17. Only the first entry spells out std::pair; the bare braces after it take their type
// from it.
void HoldSomeTalents() {
  for (const auto& [talentID, level] : {std::pair{TalentID::magnetic, 6},
                                        {TalentID::raphenAttack, 5},
                                        {TalentID::magnet, 2},
                                        {TalentID::oilBottle, 3},
                                        {TalentID::lightning, 1}}) {
    for (int i = 0; i < level; ++i) GamePlay_Data::AddTalent(talentID);
  }
}

// One point past ExpMax, read at the moment of the call, so it suffices whatever the current level
// asks for.
void LevelUp() { GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1); }

// Dereferences the instance, so a run must have started.
GamePlay_Controller& Run() { return *GamePlay_Controller::Instance; }

}  // namespace

SCENARIO("boards/talents") {
  StartQuietField(game);
  HoldSomeTalents();
  LevelUp();
  ShootAfter(game, 0.9F);
  game.Tap("RerollGems");
  ShootAfter(game, 0.5F, "no-gems");
  // The notice has to go first: Tap waits until its target lies uncovered, and the card is beneath
  // the popup.
  game.Tap("NoticePopup/Ok");
  game.Tap("Card2/Select");
  ShootAfter(game, 0.2F, "chosen");
}

SCENARIO("boards/wheel") {
  StartQuietField(game);
  HoldSomeTalents();
  SceneObject& box = PlaceOnField("items/talent_box", {3, 5});
  game.StepSeconds(0.4F);
  // Picked by a direct call, so the hero need not be steered to the box.
  box.Get<TalentSpinBox>()->Pick();
  game.WaitFor("Won");
  ShootAfter(game, 0.3F);
  game.Tap("BoardTalentSpin/Skip");
  // The longest list that the wheel can give.
  World::Find<BoardTalentDetail>()->Setup(GamePlay_Data::GetTalents());
  ShootAfter(game, 2, "prizes");
}

SCENARIO("boards/pause") {
  StartQuietField(game, {.stageSelected = 12, .gameLevel = GameLevel::veryhard});
  ShootAfter(game, 0.5F, "rules");
  game.Tap("BoardDescribeLevel/Start");
  game.Tap("Pause");
  ShootAfter(game, 0.5F, "empty");
  game.Tap("Resume");
  // Added between the two pauses, so that the same board is seen first without talents and then
  // with five.
  HoldSomeTalents();
  game.Tap("Pause");
  ShootAfter(game, 0.5F);
}

SCENARIO("boards/revival") {
  // The save is changed before the field starts, so the run begins with these heroes already
  // unlocked.
  GameDatas::UnlockHero(HeroID::hero2);
  GameDatas::UnlockHero(HeroID::hero3);
  StartQuietField(game);
  Run().OpenBoardAs<BoardReborn>(BoardReborn::kName)->Setup();
  ShootAfter(game, 0.5F);
  game.Tap("GiveUp");
  ShootAfter(game, 1, "defeat");
}

SCENARIO("boards/victory") {
  StartQuietField(game, {.stageSelected = 20, .gameLevel = GameLevel::veryhard});
  game.Tap("BoardDescribeLevel/Start");
  // The gold has to be in place before EndGame, which closes the run.
  GamePlay_Data::SetGold(1240);
  Run().EndGame(true);
  ShootAfter(game, 1.5F);
  game.Tap("Double");
  game.Tap("advert_card/Close");
  ShootAfter(game, 0.5F, "doubled");
}

SCENARIO("boards/endless") {
  StartQuietField(game, {.gameMode = GameMode::endless});
  // 1534 seconds is 25 minutes 34 seconds, which shows both parts of the time with two digits.
  Run().OpenBoardAs<SummaryBoard>("BoardSummaryEndless")->Setup(3460, 12840, TimeSpan::FromSeconds(1534));
  ShootAfter(game, 0.5F);
}

SCENARIO("boards/arena") {
  StartQuietField(game, {.gameMode = GameMode::arena});
  const ArenaRun run{.time = TimeSpan::FromSeconds(611), .countKilled = 4120, .goldCollected = 980};
  Run().OpenBoardAs<BoardSummaryArena>("BoardSummaryArena")->Setup(run);
  ShootAfter(game, 0.5F);
}

SCENARIO("tutorial/first-stage") {
  StartQuietField(game, {.stageSelected = 1}, Lessons::given);
  game.WaitFor("BoardHeroTalking");
  ShootAfter(game, 1.2F, "move");
  game.Drag({540, 400}, {800, 500});
  LevelUp();
  ShootAfter(game, 1.6F, "talent");
  game.Tap("Card2/Select");
  // Allows 100 seconds, ten times the usual patience, as the hand appears only after further play.
  game.WaitFor("Tutorial/Hand", 100 * Time::kFramesPerSecond);
  ShootAfter(game, 0.5F, "skill");
  game.Tap("HeroSkill");
  // Sets the spawner's boss flag by hand, then waits for the talk, instead of playing the stage up
  // to it.
  GamePlay_SpawnEnemies::Instance->bossAction = true;
  game.WaitFor("BoardBossTalking");
  ShootAfter(game, 1.5F, "boss");
}

}  // namespace tf
