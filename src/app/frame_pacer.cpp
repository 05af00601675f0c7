#include "app/frame_pacer.h"

namespace tf {

int FramePacer::TakeFrames(Instant now) {
  if (now < due) return 0;
  // A frame may be half a frame late before a second one is run, or a display's jitter would show as stutter.
  const auto frames = std::max<int64_t>(1, (now - due + kFrame / 2) / kFrame);
  if (frames > kMostFramesPerDrawing) {
    due = now + kFrame;
    return kMostFramesPerDrawing;
  }
  due += frames * kFrame;
  return static_cast<int>(frames);
}

}  // namespace tf
