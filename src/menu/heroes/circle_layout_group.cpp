/*
 * Places the children afresh on every update, so adding or removing one respaces the rest: four
 * children stand 90 degrees apart.
 */
#include "menu/heroes/circle_layout_group.h"

#include "engine/content/register.h"
#include "engine/math/vector.h"

namespace tf {

REGISTER(CircleLayoutGroup);

void CircleLayoutGroup::OnUpdate() {
  const int count = Object().ChildCount();
  for (int i = 0; i < count; ++i) {
    const float degrees = 360.0F * static_cast<float>(i) / static_cast<float>(count) + offsetAngle;
    Object().Child(i)->SetLocalPosition(Direction(degrees) * radius);
  }
}

}  // namespace tf
