#pragma once

#include "engine/scene/component.h"

namespace tf {

/// A row of stars, the first few of which are shown.
class StageStar : public Component {
 public:
  std::vector<Ref<SceneObject>> stars;

  void Setup(int star);
  /// Shows `star` stars, the last of them after a pause and with a flourish.
  void StarUp(int star) { Run(IEStarUp(star)); }

 private:
  Routine IEStarUp(int star);

  DESCRIBE(StageStar, Component, stars, StarUp)
};

}  // namespace tf
