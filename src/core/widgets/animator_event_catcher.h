#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

/// Passes the named moments of an animation on to code.
class AnimatorEventCatcher : public Component {
 public:
  tf::Event<const std::string&> Event;

  /// Calls `handler` at each event of that name.
  void Listen(std::string eventName, Callback<> handler) {
    Event.Add(kNoOwner, [wanted = std::move(eventName), handler = std::move(handler)](const std::string& fired) {
      if (fired == wanted) handler();
    });
  }

  void FireEvent(const std::string& eventName) { Event(eventName); }
  void Off() { Object().SetActive(false); }

  DESCRIBE(AnimatorEventCatcher, Component, FireEvent, Off)
};

}  // namespace tf
