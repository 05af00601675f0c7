#pragma once

#include <set>
#include <string>

#include "platform/input.h"

namespace tf {

/// What the scene as it stands would draw from the atlas, worked out without drawing. Each atlas page that a frame
/// draws holds a layer of the texture array, which a software driver keeps in the program's memory.
struct DrawnAtlas {
  std::set<std::string> sprites;
  /// By their place in the atlas index.
  std::set<int> pages;
};

DrawnAtlas DrawnFromAtlas(int frameHeight = kCanvasHeight / 2);

}  // namespace tf
