#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Has the animator on its object show off whenever the preview appears, and again after each spell of idling.
class HeroPreview : public Component {
 public:
  std::string clipIdle = "idle";
  std::string clipAction = "action";

 private:
  void OnEnable() override { Run(IEAnimate()); }
  Routine IEAnimate();

  DESCRIBE(HeroPreview, Component, clipIdle, clipAction)
};

}  // namespace tf
