#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/binding.h"

namespace tf {

/// A number that a track can drive. `x`, `y` and `turn` are added to the rest placement and the scales multiply it.
/// Bones have the channels before `fill`; scene objects have them all.
BOOST_DEFINE_ENUM_CLASS(Channel, x, y, turn, scaleX, scaleY, red, green, blue, alpha, flash, scrollX, scrollY, fill,
                        grey, shine, scanLine, active, collider)

/// Curves and events over a length of time: what both Skeleton and Animator play.
struct Animation {
  struct Track {
    /// Bones or child paths. None means the whole rig, or the animator's own object.
    std::vector<std::string> targets;
    Channel channel = Channel::x;
    Curve curve;
    /// The phase that each further target gains.
    float stagger = 0;
    /// The phase that the mirrored one of a pair of bones gains.
    float twin = 0;
    /// Where it was written, for messages.
    const Node* source = nullptr;

    /// The curve for the target that comes `index`th.
    Curve CurveFor(int index, bool isTwin = false) const;
  };

  struct Cue {
    float progress = 0;
    /// In a rig.
    std::string name;
    /// In an animator.
    Bindings calls;
  };

  std::string name;
  /// Seconds, above 0.
  float length = 1;
  std::vector<Track> tracks;
  /// In order of progress.
  std::vector<Cue> events;
};

/// A name, or with `*` at its end any name that begins so.
bool MatchesTarget(std::string_view target, std::string_view name);

/// A position in an animation, which meets every event and every end exactly once however far it is moved at a time.
class Playhead {
 public:
  Playhead() = default;
  Playhead(const Animation& animation, bool loop) : playing(&animation), loop(loop) {}

  const Animation* animation() const { return playing; }
  /// Seconds since the start, over all loops.
  float elapsed() const { return static_cast<float>(loops) * playing->length + time; }
  float Progress() const { return std::min(time / playing->length, 1.0F); }
  /// When the pass under way ends, as `elapsed` counts.
  float EndOfPass() const { return static_cast<float>(loops + 1) * playing->length; }

  void Advance(float seconds) { time += seconds; }

  /// What has been passed and not yet been taken, one at a time. An end comes after the events of its pass.
  enum class Passed { nothing, event, end };
  Passed TakeNext();
  /// The index of the event that TakeNext last gave.
  int lastEvent() const { return nextEvent - 1; }

  /// Summed frame times fall this far short of the round figure that they stand for.
  static constexpr float kTolerance = 1e-4F;
  static constexpr float kShortestLength = 0.01F;

 private:
  const Animation* playing = nullptr;
  bool loop = false;
  bool ended = false;
  float time = 0;
  int loops = 0;
  int nextEvent = 0;
};

}  // namespace tf
