#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/property.h"
#include "engine/content/record.h"
#include "engine/scene/component.h"

namespace tf {

/// A clip, and what leads into and out of it. See docs/animation.md.
class AnimatorState : public Record {
 public:
  Animation animation;
  bool loop = false;
  /// Deactivates the animator's object at the end.
  bool hide = false;
  /// The state that follows at the end.
  std::string next;
  /// An animation that the Skeleton on the same object plays meanwhile.
  std::string pose;
  /// It is entered when this parameter is set to `whenValue`.
  std::string when;
  bool whenValue = true;

  DESCRIBE(AnimatorState, Record)
};

/// By name, in the order written.
struct AnimatorStates : std::vector<std::pair<std::string, const AnimatorState*>> {};

void Read(const Node& node, AnimatorState& state, const ReadContext& context);
void Read(const Node& node, AnimatorStates& states, const ReadContext& context);

/// Plays one named state at a time on its object and those beneath it. Each activation starts the first state, or the
/// one that a parameter asks for. What a state has driven goes back to rest when the state is left.
class Animator : public Component {
 public:
  AnimatorStates states;
  bool realTime = false;
  float speed = 1;

  /// Does nothing when that is the current state already. An unknown name logs an error.
  void Play(std::string_view state);
  /// Plays it from its start, current or not.
  void Restart(std::string_view state);
  /// Parameters outlast deactivation.
  void SetBool(std::string_view parameter, bool value);

  std::string_view Current() const;
  /// Seconds; 0 for an unknown name.
  float Length(std::string_view state) const;

  std::string Validate() const override;

 private:
  static constexpr int kNone = -1;

  struct Drive {
    Property property;
    Curve curve;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  int IndexOf(std::string_view state) const;
  int AskedFor(std::string_view parameter, bool value) const;
  std::vector<Drive> Tie(const AnimatorState& state) const;
  void Enter(int index);
  void Leave();
  void Apply();
  void Finish(const AnimatorState& state);

  std::map<std::string, bool, std::less<>> parameters;
  /// For each state, tied when it is first entered.
  std::map<int, std::vector<Drive>> drives;
  int current = kNone;
  Playhead head;
  bool finished = false;
  /// Changes with every entry and exit, which tells the doing of an event from time passing.
  unsigned stamp = 0;

  DESCRIBE(Animator, Component, states, realTime, speed, Play, Restart)
};

}  // namespace tf
