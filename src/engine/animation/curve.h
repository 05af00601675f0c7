#pragma once

#include <vector>

#include "engine/animation/easing.h"

namespace tf {

/// One number's course through a clip, by progress from 0 to 1: eased keys, plus a sine wave.
struct Curve {
  struct Key {
    float progress = 0;
    float value = 0;
    /// For the stretch that ends at this key.
    Ease ease = Ease::smooth;
  };

  /// In order of progress. The first and the last hold beyond themselves.
  std::vector<Key> keys;
  float amplitude = 0;
  /// Waves in one pass of the clip.
  float cycles = 1;
  /// Runs ahead by this share of the clip, wrapping round.
  float phase = 0;

  float At(float progress) const;
};

}  // namespace tf
