/*
 * Swaps the shown child for a fresh copy of the template, set to its object's origin, scale and
 * layer.
 */
#include "core/widgets/game_object_renderer.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(GameObjectRenderer);

void GameObjectRenderer::SetPrefabs(const Template& value) {
  source = value;
  if (shown) shown->Destroy();
  shown = source.Instantiate(&Object());
  if (!shown) return;
  shown->SetLocalPosition({});
  shown->SetLocalScale(1);
  shown->SetLayer(Object().GetLayer());
}

}  // namespace tf
