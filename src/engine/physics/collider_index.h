#pragma once

#include <array>
#include <bit>

#include "engine/physics/collider.h"

namespace tf {

/// The enabled colliders and their bounds, packed by layer. At this game's counts a sweep over a layer beats keeping a
/// tree, since nearly everything moves every frame and pooled objects come and go by the hundred.
class ColliderIndex {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(Collider& collider);
  /// Catches up with every move and change since the last call.
  void Refresh();

  /// Visits the colliders of those layers whose bounds, as last refreshed, meet `area`.
  void Sweep(const Rect& area, LayerMask mask, auto visit) {
    for (uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      for (const Entry& entry : layers[std::countr_zero(bits)]) {
        // One test of the widest gap in place of four, which the branch predictor could not learn.
        const Vec2 gap = glm::max(entry.bounds.min - area.max, area.min - entry.bounds.max);
        if (std::max(gap.x, gap.y) <= 0) visit(*entry.collider);
      }
    }
  }

 private:
  struct Entry {
    Rect bounds;
    Collider* collider;
  };

  std::array<DenseList<Entry>, Layer::kMaxCount> layers;
  DenseList<Collider*> stale;
};

}  // namespace tf
