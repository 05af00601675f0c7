#pragma once

#include "engine/ui/image.h"

namespace tf {

/// Takes the run's requests for a flash of the whole screen, and shows none: its image stays as content left it.
class LightScreen : public Component {
 public:
  static inline Ref<LightScreen> Instance;

  Ref<Image> image;

  static void Action(float /*time*/) {}

 private:
  void OnWake() override;

  DESCRIBE(LightScreen, Component)
};

/// The setting of a glow over the whole screen, which nothing draws.
class BloomScreen : public Component {
 public:
  float time = 0;

  DESCRIBE(BloomScreen, Component, time)
};

}  // namespace tf
