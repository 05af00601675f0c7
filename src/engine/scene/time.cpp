/*
 * Steps both clocks by one frame: at scale 0.5, 60 frames add 0.5 game seconds and 1 real second.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace tf {

void Time::SetScale(float scale) { Global<Time>().scale = std::clamp(scale, 0.0F, kMaxScale); }

void Time::BeginFrame() {
  Time& time = Global<Time>();
  ++time.frame;
  time.delta = time.scale * kRealDelta;
  time.now += static_cast<double>(time.scale) / kFramesPerSecond;
}

}  // namespace tf
