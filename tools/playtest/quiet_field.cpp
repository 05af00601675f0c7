#include "playtest/quiet_field.h"

#include "core/pools/pooling_manager.h"
#include "core/scenes/loading_manager.h"
#include "play/combat/base_data.h"
#include "play/combat/knot.h"
#include "play/combat/object_init.h"
#include "play/companions/vehicles/vehicle_spawner.h"
#include "play/heroes/hero_motor.h"
#include "play/items/item_box.h"
#include "play/run/game_play_load_character.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/run/side_spawners.h"

namespace tf {

void StartQuietField(Driver& game, const GameSetup& setup) {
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

  SceneObject& hero = *GamePlay_LoadCharacter::CurrentHero();
  hero.Get<Hero_Motor>()->moveToCenter = false;
  hero.SetPosition({});
  hero.Get<Knot_Head>()->ResetPath();
  game.Step();
}

SceneObject& PlaceOnField(std::string_view path, Vec2 position) {
  SceneObject& object = *PoolingManager::GetObjectPooled(Template::Load(path), position);
  if (auto* fighter = object.Get<ObjectInit>()) fighter->InitObject();
  return object;
}

void PlaceToughCrowd(int count) {
  for (int i = 0; i < count; ++i) {
    const Vec2 place = Direction(137.5F * static_cast<float>(i)) * (3.5F + 0.25F * static_cast<float>(i));
    auto& data = *PlaceOnField("enemies/beetle", place).Get<Base_Data>();
    data.SetHpCurrent(data.maxHp *= 1000);
  }
}

}  // namespace tf
