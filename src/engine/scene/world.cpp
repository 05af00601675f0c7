/*
 * Runs the life of objects and components. A listed component that has not started waits in
 * `pendingStarts` until RunStarts, then joins the lists that RunTick walks; unlisting leaves a
 * null that CloseGaps removes. Awaken brings dormant objects in together, while FreeDestroyed and
 * Clear take objects out through Free, which runs the destroy hooks before it deletes. Hooks may
 * call back into the World, so lists are swapped out, copied or walked by index.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/routines/scheduler.h"

namespace tf {
namespace {

constexpr std::array kTicks = {Tick::update, Tick::animate, Tick::lateUpdate};

size_t Index(Tick tick) { return static_cast<size_t>(tick); }

// Ranks a component by the first query that it matches: with three queries, a match on the second
// ranks 1 and no match ranks 3. A null ranks last too, and equals keep their order.
void SortByPrecedence(auto& components, World::Precedence precedence) {
  if (precedence.empty()) return;
  std::ranges::stable_sort(components, {}, [precedence](Component* component) {
    const auto matches = [component](const ComponentQuery* query) { return component && component->Cast(*query); };
    return std::ranges::find_if(precedence, matches) - precedence.begin();
  });
}

}  // namespace

World::~World() {
  for (SceneObject* root : roots) delete root;
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  object->parent = parent;
  object->active = !parent || parent->active;
  object->Siblings().push_back(object);
  return *object;
}

void* World::First(const ComponentQuery& query, Inactive inactive) {
  for (const SceneObject* root : Roots()) {
    if (inactive == Inactive::skip && !root->active) continue;
    if (void* found = root->FirstInChildren(query, inactive)) return found;
  }
  return nullptr;
}

void World::Visit(const ComponentQuery& query, Inactive inactive, const SceneObject::Visitor& visit) {
  for (const SceneObject* root : Roots()) {
    if (inactive == Inactive::include || root->active) root->VisitInChildren(query, inactive, visit);
  }
}

SceneObject& World::CreateDormant(std::string name) {
  SceneObject& object = Create(std::move(name));
  object.dormant = true;
  // Create reads this flag from the parent, so objects made beneath this one start inactive too.
  object.active = false;
  return object;
}

// Settles the flags of all the objects before the first Wake, and sorts their components as one
// list, so the precedence holds across objects.
void World::Awaken(std::span<SceneObject* const> objects, Precedence precedence) {
  std::vector<Component*> components;
  for (SceneObject* object : objects) {
    object->dormant = false;
    object->SpreadActive(components);
  }
  SortByPrecedence(components, precedence);
  for (Component* component : components) component->Wake();
  for (Component* component : components) component->RefreshLive();
}

std::vector<SceneObject*> World::Dissolve(SceneObject& holder) {
  // A copy, since SetParent takes each child out of the holder's list.
  std::vector<SceneObject*> children = holder.children;
  for (SceneObject* child : children) {
    // Dormant before the move, or SetParent's RefreshActive could wake it as a root.
    child->dormant = true;
    child->SetParent(nullptr, SceneObject::Keep::local);
  }
  Free(holder);
  return children;
}

void World::List(Component& component) {
  if (!component.started) {
    pendingStarts.emplace_back(&component);
    return;
  }
  for (const Tick tick : kTicks) {
    int& slot = component.tickSlots[Index(tick)];
    // Skips a tick where it is listed already, or where Unlist left a mark other than kNotListed.
    if (slot != Component::kNotListed) continue;
    std::vector<Component*>& listed = ticks[Index(tick)].components;
    slot = Count(listed);
    listed.push_back(&component);
  }
}

void World::Unlist(Component& component) {
  for (const Tick tick : kTicks) Unlist(component, tick, Component::kNotListed);
}

void World::Unlist(Component& component, Tick tick, int mark) {
  int& slot = component.tickSlots[Index(tick)];
  if (slot < 0) return;
  // A null in place of an erase keeps the other components' slots right, and the index of a
  // running RunTick.
  ticks[Index(tick)].components[slot] = nullptr;
  ticks[Index(tick)].hasGaps = true;
  slot = mark;
}

// Turns [A, null, C] into [A, C], and C's slot goes from 2 to 1.
void World::CloseGaps(Tick tick) {
  TickList& list = ticks[Index(tick)];
  if (!std::exchange(list.hasGaps, false)) return;
  int kept = 0;
  for (int i = 0; i < Count(list.components); ++i) {
    Component* component = list.components[i];
    if (!component) continue;
    if (i != kept) component->tickSlots[Index(tick)] = kept;
    list.components[kept++] = component;
  }
  list.components.resize(kept);
}

void World::RunStarts(Precedence precedence) {
  SortByPrecedence(pendingStarts, precedence);
  while (!pendingStarts.empty()) {
    // Swapped out, as hooks may queue more; those start in a further round, in the order queued.
    for (Component* component : std::exchange(pendingStarts, {})) {
      if (!component || !component->live || component->started) continue;
      // Set before List, which would otherwise queue the component for starting again.
      component->started = true;
      List(*component);
      component->OnStart();
    }
  }
}

void World::RunTick(Tick tick) {
  CloseGaps(tick);
  const std::vector<Component*>& listed = ticks[Index(tick)].components;
  // By index: a component enabled meanwhile joins the list, and has its first turn in the next frame.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i];
    // The gaps were closed above, so a null here was unlisted during this pass.
    if (!component) continue;
    switch (tick) {
      case Tick::update: component->OnUpdate(); break;
      case Tick::animate: component->OnAnimate(); break;
      case Tick::lateUpdate: component->OnLateUpdate(); break;
    }
  }
}

void World::FreeDestroyed() {
  Global<Scheduler>().FreeStopped();
  while (!removedComponents.empty() || !destroyedObjects.empty()) {
    for (Component* component : std::exchange(removedComponents, {})) {
      if (component) Free(*component);
    }
    for (SceneObject* object : std::exchange(destroyedObjects, {})) {
      if (object) Free(*object);
    }
  }
}

void World::Clear(Unload what) {
  unloading = true;
  // The hooks of one round may make objects for the next.
  while (true) {
    std::vector<SceneObject*> leaving = roots;
    if (what == Unload::scene) std::erase_if(leaving, [](const SceneObject* root) { return root->persistent; });
    if (leaving.empty()) break;
    Free(leaving);
  }
  Global<Scheduler>().FreeStopped();
  unloading = false;
}

// `woken` is cleared as it is read, so OnDestroy is called only for a woken component and not
// twice. Routines and calls end in a second pass, after the hooks, which may have begun new ones.
void World::Retire(std::span<Component* const> components) {
  for (Component* component : components) {
    component->SetEnabled(false);
    if (std::exchange(component->woken, false)) component->OnDestroy();
  }
  for (Component* component : components) {
    component->StopRoutines();
    component->CancelCalls();
  }
}

void World::Free(Component& component) {
  Retire(std::array{&component});
  SceneObject& object = component.Object();
  std::erase(object.moveWatchers, &component);
  std::erase_if(object.components, [&component](const auto& owned) { return owned.get() == &component; });
}

void World::Free(SceneObject& object) { Free(std::array{&object}); }

// All are disabled before any destroy hook runs, and all hooks run before any is freed.
void World::Free(std::span<SceneObject* const> objects) {
  for (SceneObject* object : objects) {
    // Forces the whole subtree inactive, whatever the objects' own flags say.
    object->dormant = true;
    object->RefreshActive();
  }
  // Gathered after the disabling, whose hooks may add components, and with inactive ones included,
  // as they may have been woken earlier.
  std::vector<Component*> components;
  for (const SceneObject* object : objects) {
    std::ranges::copy(object->GetAllInChildren<Component>(Inactive::include), std::back_inserter(components));
  }
  Retire(components);
  // A hook may have moved one of them beneath another, so each is unlinked before any is deleted.
  for (SceneObject* object : objects) std::erase(object->Siblings(), object);
  for (SceneObject* object : objects) delete object;
}

}  // namespace tf
