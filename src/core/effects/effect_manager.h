#pragma once

#include "core/catalogue/gift.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tf {

class BonusEffect;
class Image;
class ParticleSystem;

/// Flies one item's icon on real time, shrinking, and ends in a burst.
class EFXMove : public Component {
 public:
  Ref<tf::Image> Image;
  Ref<ParticleSystem> particler;
  /// Shown while it flies.
  Ref<SceneObject> visual;

  void Move(const SceneObject& start, SceneObject& end, const Sprite& sprite);

 private:
  Routine IEMove(Ref<SceneObject> end);

  DESCRIBE(EFXMove, Component, Image, particler, visual)
};

/// Flies rewards to their counters. Each operation does nothing without a manager, a source or a target.
class EffectManager : public Component {
 public:
  static inline Ref<EffectManager> Instance;

  Optional<Ref<SceneObject>> gemTrans;
  Sprite gemIcon;
  Optional<Ref<SceneObject>> goldTrans;
  Sprite goldIcon;
  Optional<Ref<SceneObject>> ItemTrans;
  /// Carries an EFXMove.
  Template itemSource;
  Ref<SceneObject> itemParent;
  Ref<BonusEffect> bonusEffect;

  /// Without `to`, they fly to the scene's counter.
  static void GemPop(SceneObject* from, SceneObject* to = nullptr);
  static void GoldPop(SceneObject* from, SceneObject* to = nullptr);
  static void ItemPop(SceneObject* from, const Sprite& sprite);
  /// Gifts in general have no flight.
  static void GiftsPop(const Gifts& /*gifts*/) {}

 private:
  void OnWake() override { Instance = this; }

  void Pop(SceneObject* from, SceneObject* to, const Sprite& icon) const;

  DESCRIBE(EffectManager, Component, gemTrans, gemIcon, goldTrans, goldIcon, ItemTrans, itemSource, itemParent,
           bonusEffect)
};

}  // namespace tf
