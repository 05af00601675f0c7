#pragma once

#include "core/sound/sound_bank.h"
#include "engine/animation/skeleton.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// A boss's entrance, played when it is first made and not when it comes from the pool again.
class Boss_Appear : public Component {
 public:
  std::string stateAppear = "appear";
  AudioPackClip sound;
  Ref<Skeleton> skeletonAnimation;

 private:
  void OnWake() override;

  DESCRIBE(Boss_Appear, Component, stateAppear, sound, skeletonAnimation)
};

/// A boss's death: it drops its prizes and blows up, collapses, fades and goes to its pool.
class Boss_Destroyed : public Component, public IObjectDestroyed {
 public:
  std::string stateDie = "die";
  AudioPackClip soundDie;
  Template explosiveSource;
  Template ancientCoinItemSource;
  Optional<Template> equipmentItemSource;
  std::vector<Template> itemSources;
  /// In place of `itemSources`, for the last boss of a run.
  std::vector<Template> itemSourcesLast;

  bool isLastBoss() const;
  void OnObjectDestroyed() override;

 private:
  void OnWake() override;

  Routine IEDestroyed();
  void DropItems();

  Ref<Skeleton> skeletonAnimation;

  DESCRIBE(Boss_Destroyed, Component, stateDie, soundDie, explosiveSource, ancientCoinItemSource, equipmentItemSource,
           itemSources, itemSourcesLast)
};

}  // namespace tf
