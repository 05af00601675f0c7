/*
 * Keeps one event per EventID in a single global map, which AddEvent, RemoveEvent and PostEvent
 * index and which the handler set up by Init empties at each scene unload.
 */
#include "core/events/event_dispatcher.h"

#include "core/util/enum_names.h"
#include "engine/scenes.h"
#include "platform/log.h"

namespace tf {

void EventDispatcher::Init() {
  Scenes::OnUnloaded().Add(kNoOwner, [] { Global<EventDispatcher>().listeners.clear(); });
}

void EventDispatcher::AddEvent(EventID eventID, Listener action) {
  Global<EventDispatcher>().listeners[eventID].Add(std::move(action));
}

void EventDispatcher::RemoveEvent(EventID eventID, const Referent* owner) {
  Global<EventDispatcher>().listeners[eventID].RemoveLast(owner);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& parameter) {
  // Indexing creates an empty event for an id without listeners, so posting it calls nothing.
  Global<EventDispatcher>().listeners[eventID](parameter);
}

void EventDispatcher::ReportWrongArgument(EventID eventID) {
  Log::Error("A listener to {} takes another type than was posted", EnumName(eventID));
}

}  // namespace tf
