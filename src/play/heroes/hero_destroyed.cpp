/*
 * Carries a knock-down through to what comes next. The hero is destroyed through its ObjectInit,
 * and a pooled wreck appears in its place with the hull's rotation. A trial run then ends at once,
 * while in other modes a hero that can be reborn gets the revival board or the end of the run
 * after a pause.
 */
#include "play/heroes/hero_destroyed.h"

#include "core/catalogue/game_setup.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/boards/board_reborn.h"
#include "play/combat/base_take_damage.h"
#include "play/combat/object_init.h"
#include "play/heroes/hero_motor.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr float kMourningTime = 4;

// Null also once the run has ended, so callers need a single check.
GamePlay_Controller* RunningGame() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance;
  return controller && !controller->endGame() ? controller : nullptr;
}

}  // namespace

void Hero_Destroyed::OnStart() { Get<Base_TakeDamage>()->onKnockedDown.Add(this, &Hero_Destroyed::OnKnockedDown); }

void Hero_Destroyed::OnObjectInited() {
  if (destroyedObj) destroyedObj->SetActive(false);
  // Forgotten as well as hidden: the wreck comes from a pool, which may hand the same object out
  // again.
  destroyedObj = nullptr;
}

void Hero_Destroyed::OnKnockedDown() {
  Get<ObjectInit>()->DestroyObject();
  AudioManager::PlaySoundStatic(soundDie);
  destroyedObj = PoolingManager::GetObjectPooled(destroyedSource, Position());
  if (destroyedObj) destroyedObj->SetRotation(Get<Hero_Motor>()->currentRotation());

  if (!RunningGame()) return;
  if (GameSetup::Current().gameMode == GameMode::tryHero) {
    RunningGame()->EndGame(false);
  } else if (canReborn) {
    // The revival count is read at the fall, so a change during the four seconds does not alter
    // which callback runs.
    CallAfter(kMourningTime, GamePlay_Data::CountReborn() < GamePlay_Data::kRevivalsPerRun ? CallReborn : CallEndGame);
  }
}

void Hero_Destroyed::CallReborn() {
  GamePlay_Controller* controller = RunningGame();
  if (auto* board = controller ? controller->OpenBoardAs<BoardReborn>(BoardReborn::kName) : nullptr) board->Setup();
}

void Hero_Destroyed::CallEndGame() {
  if (GamePlay_Controller* controller = RunningGame()) {
    AudioManager::Clean();
    controller->EndGame(false);
  }
}

REGISTER(Hero_Destroyed);

}  // namespace tf
