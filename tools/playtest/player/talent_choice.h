#pragma once

#include <vector>

namespace tf {

class BoardSelectTalent;
class SceneObject;

/// The buttons of the cards on offer, the one that a sensible player would take first. `health` is from 0 to 1.
std::vector<SceneObject*> CardsByPreference(const BoardSelectTalent& board, float health);

}  // namespace tf
