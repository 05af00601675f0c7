#pragma once

#include <any>
#include <map>
#include <type_traits>

#include "core/events/event_id.h"
#include "engine/scene/callback.h"

namespace tf {

/// The game-wide bus of change notifications. Listeners run at once, in the order added, while their owner exists,
/// active or not. All of them are dropped when a scene unloads.
///
///     EventDispatcher::AddEvent(EventID::GoldChanged, this, &GoldView::Refresh);        // void Refresh()
///     EventDispatcher::AddEvent(EventID::TalentChanged, this, &Magnet::OnTalentChanged);  // void On...(TalentID)
class EventDispatcher {
 public:
  using Listener = Event<const std::any&>::Listener;

  /// Start-up hook.
  static void Init();

  static void AddEvent(EventID eventID, Listener action);

  /// For a method or a function that ignores the argument.
  template <class Owner, class Action>
    requires std::invocable<Action> || std::invocable<Action, Owner*>
  static void AddEvent(EventID eventID, Owner* owner, Action action) {
    AddEvent(eventID, {owner, [call = Callback<>(owner, action)](const std::any&) { call(); }});
  }

  /// For a method that takes the argument as the type that is posted.
  template <class Owner, class Base, class Argument>
  static void AddEvent(EventID eventID, Owner* owner, void (Base::*method)(Argument)) {
    AddEvent(eventID, {owner, [=](const std::any& parameter) {
                         if (const auto* value = std::any_cast<std::decay_t<Argument>>(&parameter)) {
                           (owner->*method)(*value);
                         } else {
                           ReportWrongArgument(eventID);
                         }
                       }});
  }

  /// Takes out the listener that `owner` added last.
  static void RemoveEvent(EventID eventID, const Referent* owner);

  static void PostEvent(EventID eventID, const std::any& parameter = {});

 private:
  static void ReportWrongArgument(EventID eventID);

  std::map<EventID, Event<const std::any&>> listeners;
};

}  // namespace tf
