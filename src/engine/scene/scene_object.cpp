/*
 * Keeps the scene's tree, settles which objects are active and answers component look-ups. A
 * change of flag or parent goes through RefreshActive, which settles the subtree's flags, then
 * wakes the affected components, then refreshes whether they are live. Destroy only queues the
 * object in the World, which frees it later. A parent deletes its children, and roots belong to
 * the World.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace tf {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Does not unlink itself from its siblings; World::Free does that first. Components go while the
// children still exist.
SceneObject::~SceneObject() {
  components.clear();
  for (SceneObject* child : children) delete child;
}

void SceneObject::SetActive(bool value) {
  activeSelf = value;
  RefreshActive();
}

// `affected` is shared as a stack, since a hook may come back in here. If this call holds entries
// 0 to 4, a nested one works from 5 and cuts back to 5. Reading by index survives the vector's
// growth.
void SceneObject::RefreshActive() {
  std::vector<Component*>& affected = Global<World>().affected;
  const size_t begin = affected.size();
  SpreadActive(affected);
  const size_t end = affected.size();
  for (size_t i = begin; i < end; ++i) affected[i]->Wake();
  for (size_t i = begin; i < end; ++i) affected[i]->RefreshLive();
  affected.resize(begin);
}

// Settles the flags of the whole subtree before any hook runs.
void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const bool shouldBeActive = activeSelf && !dormant && (!parent || parent->active);
  // Descendants depend on this flag, so if it stays the same, nothing beneath changes and the walk
  // stops.
  if (active == shouldBeActive) return;
  active = shouldBeActive;
  for (const auto& component : components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : children) child->SpreadActive(affected);
}

void SceneObject::Destroy() { Global<World>().destroyedObjects.emplace_back(this); }

void SceneObject::KeepAcrossScenes() {
  // World::Clear looks at the flag on roots alone, so the object must become one.
  if (parent) SetParent(nullptr);
  persistent = true;
}

void SceneObject::SetLayer(Layer value) {
  if (std::exchange(layer, value) == value) return;
  for (const auto& component : components) {
    if (component->woken) component->OnLayerChanged();
  }
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : Global<World>().roots; }

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent && newParent->IsInside(*this)) {
    Log::Error("{} cannot be put inside itself", Path());
    return;
  }
  const WorldPlacement before = Placed();
  std::vector<SceneObject*>& siblings = Siblings();
  // From the back: what was made last is what moves most.
  siblings.erase(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  parent = newParent;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == Keep::world) {
    const WorldPlacement& above = ParentPlacement();
    // A world scale of 6 beneath a parent's 2 becomes 3 locally. A parent scale of zero cannot be
    // divided by, so that axis keeps its local value.
    for (const int axis : {0, 1}) {
      if (above.scale[axis] != 0) local.scale[axis] = before.scale[axis] / above.scale[axis];
    }
    // Set before SetRotation, which reads it to choose the sign of the parent's rotation.
    local.mirror = before.mirror != above.mirror;
    SetRotation(before.rotation);
    SetDepth(before.depth);
    SetPosition(before.matrix.origin);
  }
  RefreshActive();
}

SceneObject* SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // `min` keeps the last step in range: for "gun", of size 3, the rest starts at 3 and is empty,
  // so the next call returns the child itself.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  const auto child = std::ranges::find(children, step, &SceneObject::name);
  return child == children.end() ? nullptr : (*child)->Find(rest);
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::Attach(std::unique_ptr<Component> component, CastTable& casts) {
  Component& added = *components.emplace_back(std::move(component));
  added.object = this;
  added.casts = &casts;
  // The component is in the list, with its object and cast table set, before its hooks can run.
  added.Wake();
  added.RefreshLive();
}

void* SceneObject::First(const ComponentQuery& query) const {
  for (const auto& component : components) {
    if (void* found = component->Cast(query)) return found;
  }
  return nullptr;
}

void* SceneObject::FirstInParents(const ComponentQuery& query) const {
  void* found = First(query);
  return found || !parent ? found : parent->FirstInParents(query);
}

void* SceneObject::FirstInChildren(const ComponentQuery& query, Inactive inactive) const {
  if (void* found = First(query)) return found;
  for (const SceneObject* child : children) {
    // Tests the child's own flag, so a search begun beneath an inactive ancestor still finds
    // components.
    if (inactive == Inactive::skip && !child->activeSelf) continue;
    if (void* found = child->FirstInChildren(query, inactive)) return found;
  }
  return nullptr;
}

// `visit` must not add or remove components of this object, as the loop runs over the list itself.
void SceneObject::Visit(const ComponentQuery& query, const Visitor& visit) const {
  for (const auto& component : components) {
    if (void* found = component->Cast(query)) visit(found);
  }
}

void SceneObject::VisitInChildren(const ComponentQuery& query, Inactive inactive, const Visitor& visit) const {
  Visit(query, visit);
  for (const SceneObject* child : children) {
    if (inactive == Inactive::include || child->activeSelf) child->VisitInChildren(query, inactive, visit);
  }
}

}  // namespace tf
