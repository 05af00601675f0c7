#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Hides its object, when it starts, unless the player has come far enough for it.
class UIActivate : public Component {
 public:
  virtual bool activate() const = 0;
  void Setup() { Object().SetActive(activate()); }

 protected:
  void OnStart() override { Setup(); }
};

class ButtonArena : public UIActivate {
 public:
  bool activate() const override;

  DESCRIBE(ButtonArena, Component)
};

class ButtonGameMode : public UIActivate {
 public:
  int stageRequire = 1;

  bool activate() const override;

  DESCRIBE(ButtonGameMode, Component, stageRequire)
};

}  // namespace tf
