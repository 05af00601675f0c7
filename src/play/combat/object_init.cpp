#include "play/combat/object_init.h"

#include "engine/content/register.h"

namespace tf {

void ObjectInit::InitObject() {
  for (IObjectInit* part : Object().GetAllInChildren<IObjectInit>()) part->OnObjectInited();
}

void ObjectInit::DestroyObject() {
  Object().SetActive(false);
  for (IObjectDestroyed* part : Object().GetAllInChildren<IObjectDestroyed>()) part->OnObjectDestroyed();
  onDestroyed(Object());
}

// Not in OnWake, when the parts after this one have yet to find each other.
void ObjectInit::OnEnable() {
  if (!std::exchange(woke, true) && initAwake) InitObject();
}

REGISTER(ObjectInit);

}  // namespace tf
