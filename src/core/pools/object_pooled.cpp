#include "core/pools/object_pooled.h"

#include "engine/content/register.h"
#include "engine/scene/world.h"

namespace tf {
namespace {

ObjectPooled* TakeFront(FreeList& list) {
  while (!list.copies.empty()) {
    ObjectPooled* copy = list.copies.front();
    list.copies.pop_front();
    // A copy may have been destroyed with the parent that it kept.
    if (copy) return copy;
  }
  return nullptr;
}

}  // namespace

REGISTER(ObjectPooled);

void ObjectPooled::Release(SceneObject* copy) {
  if (!copy) return;
  copy->SetActive(false);
  if (auto* mark = copy->Get<ObjectPooled>()) mark->PoolObject();
}

void ObjectPooled::SetPool(FreeList& list) {
  pool = &list;
  authoredDepth = Object().LocalDepth();
}

void ObjectPooled::PoolObject() {
  if (listed || !pool) return;
  listed = true;
  pool->copies.emplace_back(this);
  if (!poolOnDisabled) Object().SetParent(nullptr);
}

void ObjectPooled::Reuse(Vec2 position) {
  listed = false;
  SceneObject& copy = Object();
  // Its last parent may have died since, and would keep it hidden.
  if (copy.Parent() && !copy.Parent()->IsActive()) copy.SetParent(nullptr);
  copy.SetLocalScale(1);
  copy.SetDepth(authoredDepth);
  copy.SetPosition(position);
  copy.SetActive(true);
}

void ObjectPooled::OnDisable() {
  if (!poolOnDisabled || !pool || World::IsUnloading()) return;
  // Hidden by an ancestor: it must not come back with that ancestor's next life.
  if (Object().IsActiveSelf()) {
    Object().SetActive(false);
    Object().SetParent(nullptr);
  }
  PoolObject();
}

SceneObject* PoolingObject::GetFromPool(FreeList& list, const Template& source, Vec2 position) {
  ObjectPooled* copy = TakeFront(list);
  if (!copy) {
    SceneObject* made = source.Instantiate(position);
    if (!made) return nullptr;
    copy = &made->GetOrAdd<ObjectPooled>();
    copy->SetPool(list);
  }
  copy->Reuse(position);
  return &copy->Object();
}

}  // namespace tf
