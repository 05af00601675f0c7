#pragma once

#include "engine/content/template.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tf {

/// Creates the chosen stage's side spawners beneath itself, in every mode.
class EnemySpawner : public Component {
  void OnStart() override;

  DESCRIBE(EnemySpawner, Component)
};

/// Sends one group across the view, once, after a warning at the edge that it comes from. Each child is the place of a
/// member, who travels along that child's up axis. The warning goes by the spawner's own.
class EnemyDirectionSpawner : public Component {
 public:
  Template enemySource;

  /// It fires once the run's clock has passed that second, and never without one.
  void SetTimeSpawn(float time);

 private:
  void OnStart() override;
  void OnTimeChanged();
  Routine IESpawn();

  float timeSpawn = 0;
  bool spawned = true;

  DESCRIBE(EnemyDirectionSpawner, Component, enemySource)
};

/// Puts warning markers on the screen.
class WarningManager : public Component {
 public:
  static inline Ref<WarningManager> Instance;

  Ref<SceneObject> parent;
  Template warningSource;
  /// Markers keep clear of its active children, the skill buttons, which a player must still see and reach.
  Ref<SceneObject> keepClear;

  /// A pooled marker as near that point of the interface's view as it can be seen. The caller turns it off.
  SceneObject* CallWaring(Vec2 pos) const;

 private:
  void OnWake() override { Instance = this; }
  Rect KeptClear() const;

  DESCRIBE(WarningManager, Component, parent, warningSource, keepClear)
};

}  // namespace tf
