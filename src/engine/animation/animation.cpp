/*
 * Shifts a track's curve for each target, matches target names, and hands out the events and ends
 * a playhead has passed, one per call.
 */
#include "engine/animation/animation.h"

#include "engine/math/numbers.h"

namespace tf {

Curve Animation::Track::CurveFor(int index, bool isTwin) const {
  Curve shifted = curve;
  shifted.phase += stagger * static_cast<float>(index) + (isTwin ? twin : 0);
  return shifted;
}

bool MatchesTarget(std::string_view target, std::string_view name) {
  return target.ends_with('*') ? name.starts_with(target.substr(0, target.size() - 1)) : name == target;
}

Playhead::Passed Playhead::TakeNext() {
  const float reached = time + kTolerance;
  if (nextEvent < Count(playing->events) && playing->events[nextEvent].progress * playing->length <= reached) {
    ++nextEvent;
    return Passed::event;
  }
  if (ended || reached < playing->length) return Passed::nothing;
  if (loop) {
    // The surplus carries over: length 1 at time 1.25 goes on from 0.25. An end taken early within
    // the tolerance would give a negative time.
    time = std::max(time - playing->length, 0.0F);
    ++loops;
    nextEvent = 0;
  } else {
    ended = true;
  }
  return Passed::end;
}

}  // namespace tf
