/*
 * Starts the play scene and then silences it, leaving a field on which a test can place its own
 * objects. StartQuietField has to load the scene first, because the spawners and boxes it switches
 * off are found in the running scene. With the lessons held it also plants a watch that reports a
 * freeze without a visible cause. PlaceOnField and PlaceToughCrowd come after it.
 */
#include "playtest/quiet_field.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/pools/pooling_manager.h"
#include "core/scenes/loading_manager.h"
#include "core/scenes/time_game.h"
#include "platform/log.h"
#include "play/combat/base_data.h"
#include "play/combat/knot.h"
#include "play/combat/object_init.h"
#include "play/companions/vehicles/vehicle_spawner.h"
#include "play/heroes/hero_motor.h"
#include "play/hud/joystick.h"
#include "play/items/item_box.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_load_character.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/run/side_spawners.h"
#include "play/tutorial/game_play_tutorial_stage.h"

namespace tf {
namespace {

/// Reports the first frame in which the game's own time factors stand still with nothing on screen to explain it.
class UnexplainedFreezeWatch : public Component {
  void OnUpdate() override {
    // A test's own Time::SetScale(0) leaves the game's factors above zero and so passes
    // unreported. The flag keeps a lasting freeze from being logged on every frame.
    if (reported || Time::Scale() != 0 || !FrozenByTheGame() || Explained()) return;
    reported = true;
    Log::Error("the quiet field froze with nothing open (pause {}, adverts {}, speed {}, lesson {})",
               TimeGame::TimeScalePauseGame(), TimeGame::TimeScaleAds(), TimeGame::TimeSpeedGame(),
               TimeGame::TimeTutorial());
  }

  static bool FrozenByTheGame() {
    // One factor at zero is enough to make the product zero.
    return TimeGame::TimeScalePauseGame() * TimeGame::TimeScaleAds() * TimeGame::TimeSpeedGame() *
               TimeGame::TimeTutorial() ==
           0;
  }

  static bool Explained() {
    return Board_UIs::Instance->IsBoardOpening() || Popup_UIs::IsPopupOpening() ||
           GamePlay_Controller::Instance->endGame();
  }

  bool reported = false;
};

void HoldLessons() {
  if (GameSetup::Current().isFirstStage()) {
    World::Find<GamePlayTutorial_Stage>()->StopRoutines();
    // The first lesson hides the stick until it is taught.
    Joystick::Instance->SetActive(true);
  }
  // Added on every stage, not just the first, since boards and other pauses can stop time
  // anywhere.
  World::Create("UnexplainedFreezeWatch").Add<UnexplainedFreezeWatch>();
}

}  // namespace

void StartQuietField(Driver& game, const GameSetup& setup, Lessons lessons) {
  // Set before the scene starts, so that its start-up already sees the chosen stage.
  GameSetup::Current() = setup;
  game.StartAt(std::string(kPlayScene));

  // Whatever brings things onto the field lives on or beneath the spawner's object.
  GamePlay_SpawnEnemies& spawner = *GamePlay_SpawnEnemies::Instance;
  for (Component* part : spawner.Object().GetAllInChildren<Component>()) part->StopRoutines();
  for (Component* group : World::FindAll<EnemyDirectionSpawner>()) group->Object().SetActive(false);
  VehicleSpawner::Instance->Init();
  spawner.bossAction = false;
  spawner.bossWarning->SetActive(false);
  for (ItemBox* box : World::FindAll<ItemBox>()) box->Object().SetActive(false);
  if (lessons == Lessons::held) HoldLessons();

  SceneObject& hero = *GamePlay_LoadCharacter::CurrentHero();
  hero.Get<Hero_Motor>()->moveToCenter = false;
  hero.SetPosition({});
  // Follows the move, so that the path restarts from the new position.
  hero.Get<Knot_Head>()->ResetPath();
  // One frame lets these changes settle before the caller takes over.
  game.Step();
}

SceneObject& PlaceOnField(std::string_view path, Vec2 position) {
  SceneObject& object = *PoolingManager::GetObjectPooled(Template::Load(path), position);
  // Templates without an ObjectInit, such as plain scenery, are placed as they are.
  if (auto* fighter = object.Get<ObjectInit>()) fighter->InitObject();
  return object;
}

void PlaceToughCrowd(int count) {
  for (int i = 0; i < count; ++i) {
    // Turning 137.5 degrees each time keeps the beetles from lining up in spokes. The first stands
    // 3.5 units out and the eleventh 6.
    const Vec2 place = Direction(137.5F * static_cast<float>(i)) * (3.5F + 0.25F * static_cast<float>(i));
    auto& data = *PlaceOnField("enemies/beetle", place).Get<Base_Data>();
    // Raises the maximum first and then fills up to it: 20 hit points become 20,000 of 20,000.
    data.SetHpCurrent(data.maxHp *= 1000);
  }
}

}  // namespace tf
