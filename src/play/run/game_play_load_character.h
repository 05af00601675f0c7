#pragma once

#include "core/save/ids.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

class HeroDatabase;
class SkillLoader;

/// Brings the player's hero and drone onto the field as the scene wakes, and wires the skill buttons to them.
class GamePlay_LoadCharacter : public Component {
 public:
  static inline Ref<GamePlay_LoadCharacter> Instance;

  Ref<SkillLoader> heroSkillLoader;
  Ref<SkillLoader> droneSkillLoader;
  /// Stands in for the drone's button when there is no drone.
  Ref<SceneObject> droneSkillHint;
  /// The vehicles that the first stage starts with.
  std::vector<Template> vehiclesSource;

  /// A revival replaces the hero, so ask each time.
  SceneObject* hero() const { return currentHero; }
  /// The same from anywhere; none outside a run.
  static SceneObject* CurrentHero() { return Instance ? Instance->hero() : nullptr; }
  /// None when the player has no drone.
  SceneObject* drone() const { return currentDrone; }

  /// Puts a fresh hero where the old one stands. It takes over the drone and the vehicles, and the talents at the
  /// frame's end.
  void ChangeHero(HeroID heroID) { Run(IEChangeHero(heroID)); }

 private:
  void OnWake() override;
  void OnStart() override;
  void LoadHero(HeroID heroID);
  void WireHeroSkill(const HeroDatabase& record);
  void LoadDrone();
  Routine IEChangeHero(HeroID heroID);

  Ref<SceneObject> currentHero;
  Ref<SceneObject> currentDrone;

  DESCRIBE(GamePlay_LoadCharacter, Component, heroSkillLoader, droneSkillLoader, droneSkillHint, vehiclesSource)
};

}  // namespace tf
