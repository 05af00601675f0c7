#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/renderer.h"

namespace tf {

enum class Loop { no, yes };

/// Shows a rig and plays its animations on three tracks, each of which overrides the lower ones where it has keys.
/// Playing only keeps time and raises events; the pose is worked out when it is seen. Tracks outlast deactivation.
/// An empty or unknown animation name plays nothing and lasts no time.
class Skeleton : public Renderer {
 public:
  static constexpr int kTrackCount = 3;

  RecordRef<Rig> rig;
  /// Loops on track 0 from the start.
  std::string animation;
  /// Starts that loop at a random point, so that a crowd does not march in step. Not for a loop with events.
  bool randomStart = false;
  Color color;
  float timeScale = 1;
  bool realTime = false;

  /// The names of the animation and of the event. Listeners may set tracks or deactivate the object.
  Event<const std::string&, const std::string&> onEvent;
  /// The name of an animation that has reached its end, once for each loop.
  Event<const std::string&> onComplete;

  /// Calls `handler` at every event of the animation called `name`, whatever the event's own name.
  void OnEventOf(std::string name, Callback<> handler);

  /// Starts from the beginning and drops what was queued. `speed` is this entry's own time scale.
  void Set(int track, std::string_view name, Loop loop, float speed = 1);
  /// Plays once, then hands the bones back to the lower tracks over `mix` seconds.
  void PlayOnce(int track, std::string_view name, float mix = 0, float speed = 1);
  /// Loops on track 0, and does nothing when that animation is already there.
  void SetCurrent(std::string_view name);
  /// `delay` counts from the start of the entry before it, in that entry's time; 0 means at its end.
  void Queue(int track, std::string_view name, Loop loop, float delay = 0);
  void QueueEmpty(int track, float mix, float delay = 0);
  void SetEmpty(int track, float mix = 0);
  /// Empties every track at once, which leaves the rest pose.
  void Clear();

  /// Empty for a track that is empty or mixing out.
  std::string_view Current(int track) const;
  float Duration(std::string_view name) const;

  /// Moves every track on, as each frame does.
  void Advance(float seconds);
  Rig::Pose CurrentPose() const;

  void Draw(DrawList& list) override;
  std::string Validate() const override;

 private:
  struct Entry {
    /// None for an entry that empties the track.
    const Rig::Motion* motion = nullptr;
    Loop loop = Loop::no;
    float speed = 1;
    float delay = 0;
    float mix = 0;
  };

  struct Track {
    const Rig::Motion* motion = nullptr;
    Playhead head;
    float speed = 1;
    /// While above 0, the motion stands still and fades from the pose.
    float mixLeft = 0;
    float mix = 0;
    /// Changes whenever the track is restarted, which tells a listener's doing from time passing.
    unsigned stamp = 0;
    std::vector<Entry> queue;

    bool IsPlaying() const { return motion && mixLeft <= 0; }
    void Begin(const Entry& entry);
    void Replace(const Entry& entry);
    void Enqueue(const Entry& entry);
  };

  void OnWake() override;
  void OnAnimate() override;

  void AdvanceTrack(Track& track, float seconds);
  /// False when a listener has restarted the track or deactivated the object.
  bool RaisePassed(Track& track);

  std::array<Track, kTrackCount> tracks;

  DESCRIBE(Skeleton, Renderer, rig, animation, randomStart, color, timeScale, realTime)
};

}  // namespace tf
