#pragma once

#include "engine/scene/component.h"
#include "platform/input.h"

namespace tf {

/// Lets a key click the button on its object, when a tap on it would. One press clicks one button at most.
class ButtonKeyBoard : public Component {
 public:
  Key keyCode = Key::none;

 private:
  void OnUpdate() override;

  DESCRIBE(ButtonKeyBoard, Component, keyCode)
};

/// Hides its object unless the test-button switch is on.
class ButtonTest : public Component {
  void OnStart() override;

  DESCRIBE(ButtonTest, Component)
};

}  // namespace tf
