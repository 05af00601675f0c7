/*
 * Turns pushed events into a picture of the player's input that stays the same for a whole frame.
 * Push only queues; BeginFrame drops what lasted one frame, then applies the queue in order until
 * an event answers false, which leaves that event and those behind it for later. The other calls
 * read the one shared state, so new input shows in them only after BeginFrame.
 */
#include "platform/input.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tf {
namespace {

/// Each Apply answers false for an event that must wait for the next frame.
struct InputState {
  Pointer* Find(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
  }

  bool Apply(const PointerEvent& event) {
    Pointer* pointer = Find(event.id);
    // Even a move waits while the pointer has just begun or is over, since applying it would
    // overwrite a phase that nobody has seen yet.
    if (pointer && (pointer->phase == PointerPhase::began || pointer->IsOver())) return false;
    lastPosition = event.position;
    if (!pointer) {
      // An unknown id that does not begin, such as a hovering mouse, leaves only its position
      // behind.
      if (event.phase == PointerPhase::began) pointers.push_back({event.id, event.phase, event.position});
      return true;
    }
    pointer->phase = event.phase == PointerPhase::began ? PointerPhase::moved : event.phase;
    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
    pointer->delta += event.position - pointer->position;
    pointer->position = event.position;
    return true;
  }

  bool Apply(const KeyEvent& event) {
    if (!event.down) {
      if (pressed.contains(event.key)) return false;
      // A repeat finds its key already held, so it reaches the events but not `pressed`.
      held.erase(event.key);
    } else if (held.insert(event.key).second) {
      pressed.insert(event.key);
    }
    events.emplace_back(event);
    return true;
  }

  bool Apply(const FocusLostEvent&) {
    if (std::ranges::count(pointers, PointerPhase::began, &Pointer::phase) > 0) return false;
    for (Pointer& pointer : pointers) {
      if (!pointer.IsOver()) pointer.phase = PointerPhase::cancelled;
    }
    held.clear();
    return true;
  }

  // Takes text and wheel events; the overloads above match their own types exactly and win over a
  // template.
  bool Apply(const auto& event) {
    events.emplace_back(event);
    return true;
  }

  std::deque<InputEvent> queue;
  std::vector<Pointer> pointers;
  std::vector<InputEvent> events;
  std::set<Key> held;
  std::set<Key> pressed;
  glm::vec2 lastPosition{};
};

InputState state;

}  // namespace

const std::vector<Pointer>& Input::pointers() { return state.pointers; }

const Pointer* Input::FindPointer(int id) { return state.Find(id); }

glm::vec2 Input::lastPosition() { return state.lastPosition; }

bool Input::IsKeyHeld(Key key) { return state.held.contains(key); }

bool Input::IsKeyPressed(Key key) { return state.pressed.contains(key); }

const std::vector<InputEvent>& Input::events() { return state.events; }

void Input::Push(InputEvent event) { state.queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  state.events.clear();
  state.pressed.clear();
  std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.IsOver(); });
  for (Pointer& pointer : state.pointers) {
    pointer.phase = PointerPhase::stationary;
    pointer.delta = {};
  }
  const auto apply = [](const auto& event) { return state.Apply(event); };
  while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

void Input::Reset() { state = {}; }

}  // namespace tf
