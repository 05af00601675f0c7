#pragma once

#include "core/catalogue/talent_database.h"
#include "engine/scene/component.h"

namespace tf {

class Image;

/// The wheel's pointer. It speeds up, runs, and brakes so as to stop on a given angle, a step each frame.
/// Angles are degrees anticlockwise from straight up.
class Spin : public Component {
 public:
  Ref<SceneObject> pointer;
  float speed = 1;
  /// 1 is anticlockwise, -1 clockwise.
  int direction = 1;
  /// Real seconds at full speed.
  float timeLife = 2;

  /// The pointer's angle, at every step.
  Event<float> onSpin;

  bool spining() const { return turning; }

  void Action(float target) { Run(IEAction(target)); }
  /// Jumps to the target.
  void Skip();
  /// Turns to the whole degree, from 0 to 359.
  void SetAngle(float degrees);

  std::string Validate() const override;

 private:
  void OnDisable() override { turning = false; }

  Routine IEAction(float target);
  Wait StepTo(float degrees);

  bool turning = false;
  float angle = 0;

  DESCRIBE(Spin, Component, pointer, speed, direction, timeLife, Skip)
};

/// One sector of the wheel. It lights up and ticks as the pointer passes.
class TalentWheelSector : public Component {
 public:
  Ref<SceneObject> activeObj;
  /// Marks it as won.
  Ref<SceneObject> selectObj;
  Ref<Image> preview;
  Ref<Spin> spin;
  float angle = 0;
  TalentID talentID = TalentID::magnetic;

  void Setup(const TalentDatabase& record);
  void Select(bool value) { selectObj->SetActive(value); }
  void Activate(bool value) { activeObj->SetActive(value); }
  /// Takes `angle` from its place on the wheel.
  void GetAngle();

 private:
  void OnWake() override;

  void OnSpin(float pointerAngle);

  DESCRIBE(TalentWheelSector, Component, activeObj, selectObj, preview, spin)
};

}  // namespace tf
