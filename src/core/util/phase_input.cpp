/*
 * Scans the current pointers for a phase or for what lies under them. Interface checks run a hit
 * test at the touch's position and look through all its hits. One match is enough, and a scan over
 * no pointers gives false.
 */
#include "core/util/phase_input.h"

#include <algorithm>

#include "engine/ui/ui.h"

namespace tf {

bool PhaseInput::IsTouch(PointerPhase phase) {
  return std::ranges::any_of(Input::pointers(), [phase](const Pointer& touch) { return touch.phase == phase; });
}

bool PhaseInput::IsPointerOverGameObject(const SceneObject& target) {
  const auto isTarget = [&target](const SceneObject* hit) { return hit->IsInside(target); };
  return std::ranges::any_of(Input::pointers(), [&isTarget](const Pointer& touch) {
    return std::ranges::any_of(Ui::HitTest(touch.position), isTarget);
  });
}

bool PhaseInput::IsPointerOverGameObject(LayerMask mask) {
  return std::ranges::any_of(Input::pointers(),
                             [mask](const Pointer& touch) { return IsPointerOverGameObject(touch, mask); });
}

// Looks at the given touch alone, so a caller that follows one finger isn't misled by another.
bool PhaseInput::IsPointerOverGameObject(const Pointer& touch, LayerMask mask) {
  return std::ranges::any_of(Ui::HitTest(touch.position),
                             [mask](const SceneObject* hit) { return mask.Contains(hit->GetLayer()); });
}

}  // namespace tf
