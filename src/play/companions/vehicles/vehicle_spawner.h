#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

/// Parks a vehicle of a random kind, now and then, on the unused child point nearest the hero.
class VehicleSpawner : public Component {
 public:
  static inline Ref<VehicleSpawner> Instance;

  /// Takes away the vehicles that wait, and frees every point again.
  void Init();
  void AddVehicle(SceneObject& vehicle) { vehicles.emplace_back(&vehicle); }
  void RemoveVehicle(const SceneObject& vehicle);

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  Routine IESpawn();
  void Spawn();

  std::vector<Template> vehiclesSource;
  /// The places of the free points.
  std::vector<Vec2> childs;
  /// How many more may come.
  int max = 0;
  /// Those that wait to be collected.
  std::vector<Ref<SceneObject>> vehicles;

  DESCRIBE(VehicleSpawner, Component)
};

}  // namespace tf
