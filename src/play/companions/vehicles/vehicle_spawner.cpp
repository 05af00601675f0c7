/*
 * Parks random vehicles near the hero from a limited allowance. `OnStart` gathers the sources,
 * `Init` refills the allowance and the free points, and the spawning routine then places one
 * vehicle per gap. A vehicle stays on the waiting list until it is collected, but its point
 * remains taken until the next `Init`.
 */
#include "play/companions/vehicles/vehicle_spawner.h"

#include <algorithm>

#include "core/catalogue/game_settings.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/vehicle_database.h"
#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/companions/vehicles/vehicle_charge.h"
#include "play/weapons/hero_find_target.h"

namespace tf {

namespace {

constexpr int kMostVehicles = 30;
constexpr int kMostQuickVehicles = 50;
constexpr float kGapSeconds = 18;
constexpr float kQuickGapSeconds = 5;

}  // namespace

REGISTER(VehicleSpawner);

void VehicleSpawner::OnStart() {
  for (const auto& record : ResourcesData::GetVehicleDatabases()) vehiclesSource.push_back(record->GetSource());
  Init();
  if (!vehiclesSource.empty()) Run(IESpawn());
}

void VehicleSpawner::Init() {
  max = GameSettings::Quick() ? kMostQuickVehicles : kMostVehicles;
  // The list is emptied before the walk, so a removal set off by switching a vehicle off cannot
  // disturb the loop.
  for (SceneObject* vehicle : std::exchange(vehicles, {})) vehicle->SetActive(false);
  childs.clear();
  for (const SceneObject* point : Object().Children()) childs.push_back(point->Position());
}

void VehicleSpawner::RemoveVehicle(const SceneObject& vehicle) {
  std::erase_if(vehicles, [&vehicle](const SceneObject* waiting) { return waiting == &vehicle; });
}

Routine VehicleSpawner::IESpawn() {
  // A spent allowance makes the routine wait rather than end, so a later `Init` sets it going
  // again.
  while (true) {
    while (max <= 0) co_await NextFrame();
    // Without a free point the turn passes and the allowance is kept.
    if (!childs.empty()) Spawn();
    // With gaps of 18 seconds, 30 vehicles take at least 29 * 18 = 522 seconds from first to last.
    co_await Seconds(GameSettings::Quick() ? kQuickGapSeconds : kGapSeconds);
  }
}

void VehicleSpawner::Spawn() {
  --max;
  const auto nearest = std::ranges::min_element(childs, {}, [](Vec2 point) { return Distance(point, HeroPosition()); });
  auto* vehicle = PoolingManager::GetObjectPooled<Vehicle_Charge>(Random::Pick(vehiclesSource), *nearest);
  vehicle->Init();
  AddVehicle(vehicle->Object());
  // Erasing ends the life of `nearest`, so it comes after the point has been used.
  childs.erase(nearest);
}

}  // namespace tf
