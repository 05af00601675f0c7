#pragma once

#include "core/sound/sound_bank.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// Counts the death of an enemy or a boss towards the quests.
void CountQuestKill();

/// An experience gem and its weight among the others.
struct DiamondStruct {
  Template source;
  int percentage = 100;

  DESCRIBE_FIELDS(DiamondStruct, source, percentage)
};

/// An enemy's death: at the end of the frame of its knock-down it bursts, drops what it drops and goes to its pool.
class Enemy_Destroyed : public Component, public IObjectDestroyed {
 public:
  Template explosiveSource;
  Optional<Template> ancientCoinItemSource;
  Optional<Template> goldItemSource;
  Optional<Template> gemItemSource;
  std::vector<DiamondStruct> diamondStructs;
  std::vector<SoundKey> soundDies;

  /// Empty when no gem has any weight.
  Template GetDiamondSource() const;
  /// Drops any attack under way, which would otherwise strike in the next life.
  void OnObjectDestroyed() override;

 protected:
  virtual SceneObject* SpawnDestroyExplosive();

 private:
  void OnWake() override;

  Routine IEDestroyed();
  void DropDiamond();

  DESCRIBE(Enemy_Destroyed, Component, explosiveSource, ancientCoinItemSource, goldItemSource, gemItemSource,
           diamondStructs, soundDies)
};

/// The same with a burst as large as the enemy.
class MiniBoss_Destroyed : public Enemy_Destroyed {
 protected:
  SceneObject* SpawnDestroyExplosive() override;

  DESCRIBE(MiniBoss_Destroyed, Enemy_Destroyed)
};

/// Keeps its object in the spawner's list while it is on the field. Every departure counts as a kill of the run.
class Enemy_Manager : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  DESCRIBE(Enemy_Manager, Component)
};

}  // namespace tf
