#pragma once

#include <deque>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

class ObjectPooled;

/// The free copies of one template, the one returned first at the front.
struct FreeList : Referent {
  std::deque<Ref<ObjectPooled>> copies;
};

/// Marks a pooled copy and returns it to its free list, where it is never listed twice.
class ObjectPooled : public Component {
 public:
  /// Off for list rows, which must outlast the hiding of their board and return only through PoolObject.
  bool poolOnDisabled = true;

  /// Deactivates `copy`, if there is one, and returns it to its pool.
  static void Release(SceneObject* copy);

  void SetPool(FreeList& list);
  /// The copy must be inactive by now.
  void PoolObject();
  /// Puts a copy that has left its list to use at a world position.
  void Reuse(Vec2 position);

 private:
  void OnDisable() override;

  Ref<FreeList> pool;
  float authoredDepth = 0;
  bool listed = false;

  DESCRIBE(ObjectPooled, Component, poolOnDisabled)
};

namespace PoolingObject {

/// The copy at the front of `list`, or else a new one of `source`, active at a world position.
SceneObject* GetFromPool(FreeList& list, const Template& source, Vec2 position);

}  // namespace PoolingObject

}  // namespace tf
