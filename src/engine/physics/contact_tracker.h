#pragma once

#include <vector>

#include "engine/physics/collider_index.h"

namespace tf {

/// Keeps the contacts of those colliders alone whose object has a listener, so a crowd that only jostles costs nothing.
class ContactTracker {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// Compares what each listener touches with the step before, then tells them all.
  void Report(ColliderIndex& index);

 private:
  struct Touch {
    Ref<Collider> other;
    uint64_t life;
    bool solid;
  };
  struct Listener {
    Collider* collider;
    /// In order of `life`.
    std::vector<Touch> touches;
  };
  enum class Phase { enter, stay, exit };
  struct Notice {
    Collider* collider;
    uint64_t life;
    Touch touch;
    Phase phase;
  };

  void FindTouches(Collider& collider, ColliderIndex& index);
  void QueueChanges(Listener& listener);
  static void Deliver(const Notice& notice);
  LayerMask LayersMetBy(Layer layer);

  std::vector<Ref<Collider>> newcomers;
  DenseList<Listener> listeners;
  std::vector<Touch> found;
  std::vector<Notice> notices;
  std::array<std::optional<LayerMask>, Layer::kMaxCount> matrix;
};

}  // namespace tf
