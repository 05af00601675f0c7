/*
 * Switches objects off after a delay, holding one pending call per object, so asking again
 * restarts the wait.
 */
#include "core/widgets/game_object_activate.h"

#include "engine/content/register.h"

namespace tf {

REGISTER_MADE_BY_CODE(GameObjectActivate);

void GameObjectActivate::SetOff(float time) {
  CancelCalls();
  CallAfter(time, [this] { Object().SetActive(false); });
}

void GameExtension::SetOff(SceneObject& object, float time, float z) {
  object.SetDepth(object.Depth() + z);
  object.GetOrAdd<GameObjectActivate>().SetOff(time);
}

}  // namespace tf
