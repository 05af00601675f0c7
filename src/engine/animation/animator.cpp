/*
 * Plays named states by driving properties of scene objects along curves. Enter is the one way
 * into a state: it leaves the old one, ties the tracks to properties on first use, starts the
 * playhead and applies the first values. Then OnAnimate advances the playhead, applies the curves
 * and takes the events and ends passed, and Finish hides the object or starts the next state.
 * Hooks and event calls can switch states in the middle of this, so Leave changes `stamp`, and the
 * loops stop once it differs from the value they began with.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animation_reader.h"
#include "engine/animation/skeleton.h"
#include "engine/content/builder.h"
#include "engine/content/leaning.h"
#include "engine/content/register.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {

REGISTER(Animator, AnimatorState);

namespace {

constexpr int kPoseTrack = 1;
constexpr float kPoseMix = 0.1F;

// "row/*" is every child of row, and "star*" every child whose name begins so.
void AddTargets(SceneObject& self, const std::string& target, std::vector<SceneObject*>& found) {
  if (!target.ends_with('*')) return found.push_back(FindNearest(self, target));
  const size_t slash = target.rfind('/');
  const SceneObject* holder = slash == std::string::npos ? &self : FindNearest(self, target.substr(0, slash));
  // The null makes Tie report the target, where an empty result would go unnoticed.
  if (!holder) return found.push_back(nullptr);
  for (SceneObject* child : holder->Children()) {
    if (MatchesTarget(target.substr(slash + 1), child->name)) found.push_back(child);
  }
}

}  // namespace

void Read(const Node& node, AnimatorState& state, const ReadContext& /*context*/) {
  state.animation = ReadAnimation(node, Cues::bindings, {"type", "loop", "hide", "next", "pose", "when"});
  const auto read = [&node](std::string_view key, auto& value) {
    if (const Node* entry = node.Find(key)) Read(*entry, value, {});
  };
  read("loop", state.loop);
  read("hide", state.hide);
  read("next", state.next);
  read("pose", state.pose);
  read("when", state.when);
  constexpr std::string_view kNegation = "not ";
  state.whenValue = !state.when.starts_with(kNegation);
  // "not open" becomes the parameter "open" with `whenValue` false.
  if (!state.whenValue) state.when.erase(0, kNegation.size());
}

void Read(const Node& node, AnimatorStates& states, const ReadContext& context) {
  if (!node.IsMap()) return node.Expected("a map of states by name");
  for (const Node& entry : node.items) {
    const AnimatorState* state = ReadAs<RecordRef<AnimatorState>>(entry);
    if (!state) continue;
    states.emplace_back(entry.key, state);
    if (!context.bindingsSeen) continue;
    for (const Animation::Cue& cue : state->animation.events) {
      context.bindingsSeen->emplace_back(context.object, cue.calls);
    }
  }
}

void Animator::Play(std::string_view state) {
  if (Current() != state) Restart(state);
}

void Animator::Restart(std::string_view state) {
  const int index = IndexOf(state);
  if (index == kNone) return Log::Error("{} has no animator state \"{}\"", Object().Path(), state);
  Enter(index);
}

void Animator::SetBool(std::string_view parameter, bool value) {
  const auto [slot, isNew] = parameters.try_emplace(std::string(parameter), value);
  // Repeating a value does nothing, but the first setting counts as a change even when it is
  // false.
  if (!isNew && std::exchange(slot->second, value) == value) return;
  const int index = AskedFor(parameter, value);
  // While the animator is inactive Enter returns at once, and OnEnable picks the state from the
  // stored parameters instead.
  if (index != kNone && index != current) Enter(index);
}

std::string_view Animator::Current() const { return current == kNone ? std::string_view() : states[current].first; }

float Animator::Length(std::string_view state) const {
  const int index = IndexOf(state);
  return index == kNone ? 0 : states[index].second->animation.length;
}

std::string Animator::Validate() const {
  if (states.empty()) return "expected at least one state";
  const auto* skeleton = Get<Skeleton>();
  for (const auto& [name, state] : states) {
    // Called only for the faults it reports; the drives are thrown away.
    Tie(*state);
    if (!state->next.empty() && IndexOf(state->next) == kNone) {
      return fmt::format("the state {} leads to {}, which is not there", name, state->next);
    }
    if (!state->pose.empty() && !(skeleton && skeleton->rig && skeleton->rig->Find(state->pose))) {
      return fmt::format("the state {} needs a Skeleton here with the animation {}", name, state->pose);
    }
  }
  return {};
}

int Animator::IndexOf(std::string_view state) const {
  for (int i = 0; i < Count(states); ++i) {
    if (states[i].first == state) return i;
  }
  return kNone;
}

int Animator::AskedFor(std::string_view parameter, bool value) const {
  for (int i = 0; i < Count(states); ++i) {
    if (states[i].second->when == parameter && states[i].second->whenValue == value) return i;
  }
  return kNone;
}

std::vector<Animator::Drive> Animator::Tie(const AnimatorState& state) const {
  std::vector<Drive> tied;
  for (const Animation::Track& track : state.animation.tracks) {
    std::vector<SceneObject*> targets;
    if (track.targets.empty()) targets.push_back(&Object());
    for (const std::string& target : track.targets) AddTargets(Object(), target, targets);
    for (int i = 0; i < Count(targets); ++i) {
      std::optional<Property> property = targets[i] ? Property::Bind(*targets[i], track.channel) : std::nullopt;
      if (!property) {
        Global<Leaning>().MissedInBuilt(*track.source);
        track.source->Fault("expected objects of this template that have that property");
      } else if (property->Is(Object(), Channel::active)) {
        track.source->Fault("expected `hide: true` to switch off the animator's own object");
      } else {
        // The later track wins where two reach the same property of an object, so a track for one
        // child can follow a broader one with `*`.
        std::erase_if(tied, [&](const Drive& old) { return old.property.Is(*targets[i], track.channel); });
        tied.push_back({std::move(*property), track.CurveFor(i)});
      }
    }
  }
  return tied;
}

void Animator::OnEnable() {
  // Another component may have chosen a state as it woke or was enabled.
  if (current != kNone || states.empty()) return;
  int index = 0;
  // Parameters come in order of name, so when several ask for a state the last name wins.
  for (const auto& [parameter, value] : parameters) {
    if (const int asked = AskedFor(parameter, value); asked != kNone) index = asked;
  }
  Enter(index);
}

void Animator::OnDisable() { Leave(); }

void Animator::Leave() {
  ++stamp;
  // Cleared before the drives are released, so a Leave that comes in meanwhile returns early.
  const int left = std::exchange(current, kNone);
  if (left == kNone) return;
  for (Drive& drive : drives[left]) drive.property.Release();
  if (!states[left].second->pose.empty()) Get<Skeleton>()->SetEmpty(kPoseTrack, IsLive() ? kPoseMix : 0);
}

void Animator::Enter(int index) {
  if (!Object().IsActive() || !IsEnabled()) return;
  Leave();
  const AnimatorState& state = *states[index].second;
  // Tied once and kept, so later entries drive the objects found the first time.
  if (!drives.contains(index)) drives[index] = Tie(state);
  current = index;
  head = Playhead(state.animation, state.loop);
  finished = false;
  if (!state.pose.empty()) {
    Skeleton& skeleton = *Get<Skeleton>();
    // The pose is fitted to the length of the state: one of 2 seconds in a state of 0.5 seconds
    // plays 4 times as fast, times `speed`.
    skeleton.Set(kPoseTrack, state.pose, state.loop ? Loop::yes : Loop::no,
                 speed * skeleton.Duration(state.pose) / state.animation.length);
  }
  // Shows the start of the state now instead of at the next OnAnimate.
  Apply();
}

// Switching an object on or off runs its hooks, which may play another state.
void Animator::Apply() {
  const unsigned began = stamp;
  for (Drive& drive : drives[current]) {
    drive.property.Drive(drive.curve.At(head.Progress()));
    // The remaining drives belong to a state that was left, and driving them would undo their
    // release.
    if (stamp != began) return;
  }
}

void Animator::OnAnimate() {
  const float seconds = (realTime ? Time::kRealDelta : Time::Delta()) * speed;
  if (current == kNone || finished || seconds <= 0) return;
  const AnimatorState& state = *states[current].second;
  const unsigned began = stamp;
  head.Advance(seconds);
  // A single pass applies its values before its events and end, so the last keys are reached
  // before Finish hides the object or moves on. A loop waits until TakeNext has wrapped the time:
  // at 1.25 of length 1, Progress gives 1 before and 0.25 after.
  if (!state.loop) Apply();
  // One frame may pass several events and ends. An event that switches state ends the loop, as
  // `head` then belongs to the new state.
  while (stamp == began) {
    const Playhead::Passed passed = head.TakeNext();
    if (passed == Playhead::Passed::nothing) break;
    if (passed == Playhead::Passed::event) {
      state.animation.events[head.lastEvent()].calls.Call(Object());
    } else if (!state.loop) {
      Finish(state);
    }
  }
  if (state.loop && stamp == began) Apply();
}

void Animator::Finish(const AnimatorState& state) {
  // Set before Restart, because Enter clears it for the next state; set afterwards, it would
  // freeze that state.
  finished = true;
  if (state.hide) {
    Object().SetActive(false);
  } else if (!state.next.empty()) {
    Restart(state.next);
  }
}

}  // namespace tf
