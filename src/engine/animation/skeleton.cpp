/*
 * Keeps time for three tracks of animations and works out a pose from them on demand. Entries
 * reach a track through Replace or Enqueue and take effect in Begin, while AdvanceTrack moves the
 * playhead, starts queued entries when due and has RaisePassed tell the listeners. Listeners can
 * change tracks or deactivate the object in the middle of this, so the stamp and IsLive are
 * checked again around their calls.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {

REGISTER(Skeleton);

void Skeleton::Track::Begin(const Entry& entry) {
  ++stamp;
  // An emptying entry with a mix keeps the motion and starts its fade; a fade that is already
  // running goes on with its own length. Without a mix, the code below drops the motion at once.
  if (!entry.motion && motion && entry.mix > 0) {
    if (mixLeft <= 0) mixLeft = mix = entry.mix;
    return;
  }
  motion = entry.motion;
  if (motion) head = Playhead(motion->animation, entry.loop == Loop::yes);
  speed = entry.speed;
  mixLeft = 0;
}

void Skeleton::Track::Replace(const Entry& entry) {
  queue.clear();
  Begin(entry);
}

void Skeleton::Track::Enqueue(const Entry& entry) {
  // A track that is empty or fading out starts the entry at once, whatever its delay.
  if (IsPlaying()) {
    queue.push_back(entry);
  } else {
    Begin(entry);
  }
}

void Skeleton::OnEventOf(std::string name, Callback<> handler) {
  onEvent.Add(kNoOwner,
              [name = std::move(name), handler = std::move(handler)](const std::string& playing, const std::string&) {
                if (playing == name) handler();
              });
}

void Skeleton::Set(int track, std::string_view name, Loop loop, float speed) {
  // An unknown name leaves the track and its queue as they were.
  if (const Rig::Motion* motion = rig->Find(name)) {
    tracks.at(track).Replace({.motion = motion, .loop = loop, .speed = speed});
  }
}

void Skeleton::PlayOnce(int track, std::string_view name, float mix, float speed) {
  if (const Rig::Motion* motion = rig->Find(name)) {
    tracks.at(track).Replace({.motion = motion, .speed = speed});
    QueueEmpty(track, mix);
  }
}

void Skeleton::SetCurrent(std::string_view name) {
  if (Current(0) != name) Set(0, name, Loop::yes);
}

void Skeleton::Queue(int track, std::string_view name, Loop loop, float delay) {
  if (const Rig::Motion* motion = rig->Find(name)) {
    tracks.at(track).Enqueue({.motion = motion, .loop = loop, .delay = delay});
  }
}

void Skeleton::QueueEmpty(int track, float mix, float delay) { tracks.at(track).Enqueue({.delay = delay, .mix = mix}); }

void Skeleton::SetEmpty(int track, float mix) { tracks.at(track).Replace({.mix = mix}); }

void Skeleton::Clear() {
  for (Track& track : tracks) track.Replace({});
}

std::string_view Skeleton::Current(int track) const {
  const Track& asked = tracks.at(track);
  return asked.IsPlaying() ? std::string_view(asked.motion->animation.name) : std::string_view();
}

float Skeleton::Duration(std::string_view name) const {
  const Rig::Motion* motion = rig->Find(name);
  return motion ? motion->animation.length : 0;
}

void Skeleton::OnWake() {
  // Keeps what was set on track 0 before waking.
  if (tracks[0].motion) return;
  Set(0, animation, Loop::yes);
  if (randomStart) tracks[0].head.Advance(CosmeticRandom::Value() * Duration(animation));
}

void Skeleton::OnAnimate() { Advance((realTime ? Time::kRealDelta : Time::Delta()) * timeScale); }

void Skeleton::Advance(float seconds) {
  if (seconds <= 0) return;
  for (Track& track : tracks) {
    if (track.motion && IsLive()) AdvanceTrack(track, seconds);
  }
}

void Skeleton::AdvanceTrack(Track& track, float seconds) {
  while (!track.queue.empty()) {
    // A copy, because the entry is erased before Begin uses it, and listeners may clear the queue.
    const Entry next = track.queue.front();
    if (track.IsPlaying()) {
      const float due = next.delay > 0 ? next.delay : track.head.EndOfPass();
      const float wait = std::max(due - track.head.elapsed(), 0.0F);
      if (seconds * track.speed + Playhead::kTolerance < wait) break;
      // Only the time up to the switch is spent on the old entry. At speed 2 with 0.5 to wait, a
      // step of 0.4 s uses 0.25 s and leaves 0.15 s for the next entry.
      if (wait > 0 && track.speed > 0) seconds = std::max(seconds - wait / track.speed, 0.0F);
      track.head.Advance(wait);
      // After a restart the front of the queue may no longer be this entry, so it must not be
      // erased.
      if (!RaisePassed(track)) return;
    }
    track.queue.erase(track.queue.begin());
    track.Begin(next);
  }
  if (track.IsPlaying()) {
    track.head.Advance(seconds * track.speed);
    RaisePassed(track);
  } else {
    track.mixLeft -= seconds;
    if (track.mixLeft <= 0) track.motion = nullptr;
  }
}

bool Skeleton::RaisePassed(Track& track) {
  const Animation& playing = track.motion->animation;
  const unsigned stamp = track.stamp;
  while (track.stamp == stamp && IsLive()) {
    switch (track.head.TakeNext()) {
      case Playhead::Passed::nothing: return true;
      case Playhead::Passed::event: onEvent(playing.name, playing.events[track.head.lastEvent()].name); break;
      case Playhead::Passed::end: onComplete(playing.name); break;
    }
  }
  return false;
}

Rig::Pose Skeleton::CurrentPose() const {
  Rig::Pose pose = rig->restPose();
  for (const Track& track : tracks) {
    if (!track.motion) continue;
    // A fading track counts for the share of its mix that is left: 0.1 s of 0.4 s gives 0.25. The
    // divisor is above 0, since Begin starts a fade only with a positive mix.
    track.motion->Apply(track.head.Progress(), track.IsPlaying() ? 1 : track.mixLeft / track.mix, pose);
  }
  return pose;
}

void Skeleton::Draw(DrawList& list) {
  const Affine& toWorld = Object().ToWorld();
  const float reach = rig->reach() * std::max(Length(toWorld.x), Length(toWorld.y));
  // Comes before CurrentPose, so that a figure out of view costs no pose.
  if (!list.visible().Grown(reach).Contains(toWorld.origin)) return;
  rig->Draw(CurrentPose(), toWorld, material.Tinted(color), list);
}

std::string Skeleton::Validate() const {
  if (animation.empty() || !rig || rig->Find(animation)) return {};
  return fmt::format("the rig has no animation \"{}\"", animation);
}

}  // namespace tf
