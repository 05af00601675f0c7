#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "play/weapons/burst.h"

namespace tf {

/// Parts that circle their parent, evenly spaced. Those beyond the count in use are hidden.
template <class Part>
struct Ring {
  Ref<SceneObject> parent;
  std::vector<Ref<Part>> parts;
  /// Radians a second.
  float speedRotate = 10;
  float delta = 0;
  int count = 0;

  void SetCount(int wanted) {
    count = wanted;
    for (int i = 0; i < Count(parts); ++i) parts[i]->Object().SetActive(i < count);
  }

  void Turn() { delta = std::fmod(delta + speedRotate * Time::Delta(), 2 * kPi); }

  void Place(float radius) const {
    for (int i = 0; i < std::min(count, Count(parts)); ++i) {
      const float degrees = delta * kRadToDeg + static_cast<float>(ShareOfCircle(i, count));
      parts[i]->Object().SetLocalPosition(Direction(degrees) * radius);
    }
  }

  DESCRIBE_FIELDS(Ring, parent, parts, speedRotate)
};

}  // namespace tf
