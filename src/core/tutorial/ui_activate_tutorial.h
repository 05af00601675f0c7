#pragma once

#include "engine/scene/scene_object.h"

namespace tf {

/// How a tutorial singles out one control.
namespace UIActivateTutorial {

/// Above the hand's dark panel and below the hand.
inline constexpr int kLiftedLayer = 3;

/// Leaves only `button` pressable, or none. The others go on looking as they did.
void ActiveOnly(const SceneObject* button);
/// Makes every button of the scene pressable.
void ActiveAll();

/// Lifts `ui`, which has no canvas of its own, over the dimming, and holds the list that it is in still.
void SetLayer(SceneObject& ui, int layer = kLiftedLayer);
void RemoveLayer(SceneObject& ui);

}  // namespace UIActivateTutorial

}  // namespace tf
