/*
 * Files colliders by layer and puts off tracing them. Adding or moving a collider only lists it as
 * stale, and Refresh traces each listed one once, however often it moved, so shapes and bounds are
 * current only after that call.
 */
#include "engine/physics/collider_index.h"

namespace tf {

void ColliderIndex::Add(Collider& collider) {
  // Kept because Remove must find the list it was filed in, even after its object has changed
  // layer.
  collider.indexedLayer = collider.GetLayer();
  layers[collider.indexedLayer.index].Add(collider.indexSlot, {{}, &collider});
  MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  layers[collider.indexedLayer.index].Remove(collider.indexSlot);
  stale.Remove(collider.staleSlot);
}

void ColliderIndex::MarkStale(Collider& collider) {
  if (collider.indexedLayer != collider.GetLayer()) {
    Remove(collider);
    // Add calls MarkStale again, but the layers now agree, so it ends in the other branch.
    Add(collider);
  } else if (!collider.staleSlot) {
    stale.Add(collider.staleSlot, &collider);
  }
}

void ColliderIndex::Refresh() {
  for (Collider* collider : stale) {
    collider->TraceAt(collider->Position(), collider->shape);
    layers[collider->indexedLayer.index][collider->indexSlot].bounds = collider->shape.Bounds();
  }
  stale.Clear();
}

}  // namespace tf
