#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace tf {

/// Lays out the barrier's box for its size. Each side has an EdgeCollider and is turned so that its y axis runs along
/// it.
class BarrierSettings : public Component {
 public:
  Ref<SpriteRenderer> top;
  Ref<SpriteRenderer> left;
  Ref<SpriteRenderer> bot;
  Ref<SpriteRenderer> right;
  Ref<SceneObject> topLeft;
  Ref<SceneObject> topRight;
  Ref<SceneObject> botRight;
  Ref<SceneObject> botLeft;
  /// The inner width and height.
  Vec2 size;

  void Generate();

  DESCRIBE(BarrierSettings, Component, top, left, bot, right, topLeft, topRight, botRight, botLeft, size)
};

/// The barrier's centre and inner size.
struct BossBarrierData {
  Vec2 position;
  float width = 0;
  float height = 0;
};

/// The box that closes round a boss fight.
class BossBarrier : public Component {
 public:
  static inline Ref<BossBarrier> Instance;

  Ref<SceneObject> barrier;

  /// Shows or hides it at `pos`, which it first moves so that the whole box lies inside the map.
  void ActiveBarrier(bool value, Vec2& pos);
  BossBarrierData data() const { return {barrier->Position(), settings->size.x, settings->size.y}; }

 private:
  void OnWake() override;
  Vec2 GetPosInBound(Vec2 pos) const;

  Ref<BarrierSettings> settings;

  DESCRIBE(BossBarrier, Component, barrier)
};

}  // namespace tf
