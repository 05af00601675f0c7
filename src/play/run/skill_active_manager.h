#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

BOOST_DEFINE_ENUM_CLASS(SkillActiveType, AirBomb, Ice, Hehe)

/// Sends the active skills across the view, along its own up axis.
class SkillActiveManager : public Component {
 public:
  static inline Ref<SkillActiveManager> Instance;

  Template AirObject;
  Template IceObject;

  void UseSkill(SkillActiveType type) const;

 private:
  void OnWake() override { Instance = this; }

  DESCRIBE(SkillActiveManager, Component, AirObject, IceObject)
};

}  // namespace tf
