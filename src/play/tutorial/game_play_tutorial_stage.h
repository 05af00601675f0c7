#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

class Hand;

/// The lessons of stage 1 in the normal mode: moving, the hero's skill and the first talent. They run side by side on
/// top of an ordinary run, every time; nothing is saved.
class GamePlayTutorial_Stage : public Component {
 public:
  static inline Ref<GamePlayTutorial_Stage> Instance;

  Ref<Hand> hand;
  /// Carries a SkillLoader.
  Ref<SceneObject> buttonSkillHero;
  Ref<SceneObject> expCatcherObj;

 private:
  void OnWake() override;
  void OnStart() override;

  Routine IEMovementLesson();
  Routine IESkillLesson();
  Routine IETalentLesson();
  /// Freezes the game until the skill is used. With no charge to use, it ends the lesson.
  Routine IESkillHint();

  /// Lifts `control` out of the shade and taps on it.
  void PointAt(SceneObject& control);
  void Release(SceneObject& control);

  RoutineHandle skillLesson;

  DESCRIBE(GamePlayTutorial_Stage, Component, hand, buttonSkillHero, expCatcherObj)
};

}  // namespace tf
