/*
 * Scripts four moments of a run and photographs each. A scenario sets up the save and the stage
 * first, then starts the scene, places things or holds the pointer, steps game time and shoots.
 * How a picture looks depends on the exact steps before it, so a changed wait changes the picture.
 */
#include "core/catalogue/game_settings.h"
#include "core/save/game_datas.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_spawn_enemies.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

constexpr int kLongWait = 60 * Time::kFramesPerSecond;

}  // namespace

SCENARIO("run/field") {
  StartQuietField(game);
  GamePlay_Data::SetGold(1240);
  for (int i = 0; i < 60; ++i) {
    // The angle grows by 47 a step while the distance cycles from 6 to 12, which scatters the
    // crowd without dice: i = 8 stands at angle 376, distance 7.
    const Vec2 place = Direction(static_cast<float>(i * 47)) * static_cast<float>(6 + i % 7);
    // The test for 5 comes first, so 15 gives a spider, not an ant.
    PlaceOnField(i % 5 == 0 ? "enemies/spider" : i % 3 == 0 ? "enemies/ant" : "enemies/beetle", place);
  }
  game.StepSeconds(1.2F);
  GamePlay_Data::SetExp(60);
  Driver::Press({480, 380});
  game.Step();
  Driver::Move({520, 480});
  game.StepSeconds(0.4F);
  game.Shoot();
  game.PressKey(Key::space);
  game.PressKey(Key::digit1);
  Driver::Release({520, 480});
  game.Step();
  game.Tap("Speed");
  game.StepSeconds(0.5F);
  game.Shoot("skill");
}

SCENARIO("run/items") {
  GameDatas::SetUiGamePlayAnchorLeft(true);
  StartQuietField(game, {.stageSelected = 5});
  int place = 0;
  for (const std::string name : {"exp_small", "exp_medium", "exp_large", "gold", "gold_bag", "gem", "ancient_coin",
                                 "equipment", "meat", "speed", "magnet", "bomb"}) {
    // Read before the next line increments `place`. Item 5 gets row 1, column 1, and so lands at
    // (-0.4, 4.9).
    const int row = place / 4;
    PlaceOnField("items/" + name, Vec2(place++ % 4, -row) * 1.6F + Vec2(-2, 6.5F));
  }
  game.StepSeconds(1);
  game.Shoot();
  PlaceOnField("items/bomb", {1, 0});
  game.StepSeconds(0.7F);
  game.Shoot("bomb");
}

SCENARIO("run/boss") {
  GameSettings::Instance().fastSpawnBoss = true;
  GameSetup::Current().stageSelected = 2;
  game.StartAt("GamePlay");
  GamePlay_Controller::Instance->Undead();
  const GamePlay_SpawnEnemies& spawner = *GamePlay_SpawnEnemies::Instance;
  // So that no level-up interrupts.
  GamePlay_Data::Instance->onLevelChanged.Clear();
  game.WaitUntil("the warning", GamePlay_SpawnEnemies::IsBossPhase, kLongWait);
  game.StepSeconds(1);
  game.Shoot("warning");
  game.StepSeconds(10);
  game.Shoot();
  // Switched on directly, so that the picture needs no beaten boss.
  spawner.stageClearObj->SetActive(true);
  GamePlay_Controller::Instance->CallWarningScreen();
  game.Step(8);
  game.Shoot("hurt");
  game.StepSeconds(1);
  game.Shoot("clear");
}

// The hero driven into the boss barrier: its hull should stop at the barrier's beam, not sink into it.
SCENARIO("run/barrier") {
  StartQuietField(game);
  Vec2 centre(0, 0);
  BossBarrier::Instance->ActiveBarrier(true, centre);
  game.StepSeconds(1);
  // One drag serves both pictures: the pointer goes 160 units along x, then 160 along y, and is
  // let go only at the end.
  Driver::Press({540, 1300});
  game.Step();
  Driver::Move({700, 1300});
  game.StepSeconds(2.5F);
  game.Shoot("side");
  Driver::Move({540, 1460});
  game.StepSeconds(2.5F);
  game.Shoot("top");
  Driver::Release({540, 1460});
}

}  // namespace tf
