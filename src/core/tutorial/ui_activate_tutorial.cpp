/*
 * Narrows a scene's input to one control and draws that control above the rest. The button pair
 * sweeps the whole scene, inactive objects included, while the layer pair adds and removes a
 * canvas on one object.
 */
#include "core/tutorial/ui_activate_tutorial.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace tf {

void UIActivateTutorial::ActiveOnly(const SceneObject* button) {
  for (Button* each : World::FindAll<Button>(Inactive::include)) {
    each->colors.disabled = kWhite;
    each->interactable = &each->Object() == button;
  }
}

void UIActivateTutorial::ActiveAll() {
  for (Button* each : World::FindAll<Button>(Inactive::include)) each->interactable = true;
}

void UIActivateTutorial::SetLayer(SceneObject& ui, int layer) {
  // A second call finds the canvas and keeps its order, whatever layer is passed.
  if (!ui.Get<Canvas>()) ui.Add<Canvas>().order = DrawOrder::interface + layer;
  if (auto* list = ui.GetInParents<ScrollView>()) list->SetEnabled(false);
}

void UIActivateTutorial::RemoveLayer(SceneObject& ui) {
  if (auto* canvas = ui.Get<Canvas>()) canvas->RemoveComponent();
  if (auto* list = ui.GetInParents<ScrollView>()) list->SetEnabled(true);
}

}  // namespace tf
