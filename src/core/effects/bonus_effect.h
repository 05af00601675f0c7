#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tf {

/// A range of values.
struct DualValue {
  float value1 = 0;
  float value2 = 0;

  DESCRIBE_FIELDS(DualValue, value1, value2)
};

/// Flies one seed on real time: along a curve fixed at its launch, then after its target if that has moved.
class EffectMove : public Component {
 public:
  /// Runs on arrival, just before the seed is deactivated.
  Callback<> onEnd;

  void Move(Vec2 positionMediate, SceneObject& end, float speed) { Run(IEMove(positionMediate, &end, speed)); }

 private:
  Routine IEMove(Vec2 positionMediate, Ref<SceneObject> end, float speed);

  DESCRIBE(EffectMove, Component)
};

/// Launches a burst of small icons, its seeds, at a target, one a frame. Seeds that have arrived are used again.
class BonusEffect : public Component {
 public:
  /// How far from its start a seed's curve swings out.
  float radius = 1;
  int countSeed = 50;
  DualValue speedSeed;
  DualValue size;

  /// Each seed runs `callBack` when it arrives.
  void Show(SceneObject& start, SceneObject& target, const Sprite& icon, const Callback<>& callBack,
            bool single = false);

  std::string Validate() const override;

 private:
  Routine IEBurst(Ref<SceneObject> start, Ref<SceneObject> target, Sprite icon, Callback<> onEnd);
  void Launch(EffectMove& seed, Vec2 from, float scale, SceneObject& target, float speedFactor) const;
  EffectMove& TakeSeed(const Sprite& icon, const Callback<>& onEnd);

  std::vector<Ref<EffectMove>> listSeed;

  DESCRIBE(BonusEffect, Component, radius, countSeed, speedSeed, size)
};

}  // namespace tf
