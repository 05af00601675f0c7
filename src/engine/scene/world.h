#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tf {

/// Owns every scene object and drives the life cycle of their components.
class World {
 public:
  ~World();

  /// An empty, active object.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  static const std::vector<SceneObject*>& Roots() { return Global<World>().roots; }

  /// The first T in the scene, depth-first.
  template <class T>
  static T* Find(Inactive inactive = Inactive::skip) {
    return static_cast<T*>(First(QueryFor<T>(), inactive));
  }
  template <class T>
  static std::vector<T*> FindAll(Inactive inactive = Inactive::skip) {
    std::vector<T*> all;
    Visit(QueryFor<T>(), inactive, [&all](void* found) { all.push_back(static_cast<T*>(found)); });
    return all;
  }
  static void* First(const ComponentQuery& query, Inactive inactive);
  static void Visit(const ComponentQuery& query, Inactive inactive, const SceneObject::Visitor& visit);

  /// True while a scene is being torn down, when disable and destroy hooks should leave the game's state alone.
  static bool IsUnloading() { return Global<World>().unloading; }

  // The rest is for the engine's frame and its loader.

  /// Component classes that go before all others, in this order.
  using Precedence = std::span<const ComponentQuery* const>;

  /// A root beneath which nothing wakes until Awaken.
  SceneObject& CreateDormant(std::string name);
  void Awaken(std::span<SceneObject* const> objects, Precedence precedence = {});
  /// Moves the children of a dormant object out to the roots, still dormant, and frees it.
  std::vector<SceneObject*> Dissolve(SceneObject& holder);
  /// Frees at once; never call it from inside a hook on an object that has woken.
  void Free(SceneObject& object);

  void RunStarts(Precedence precedence = {});
  void RunTick(Tick tick);
  void FreeDestroyed();

  enum class Unload { scene, everything };
  void Clear(Unload what);

 private:
  friend class Component;
  friend class SceneObject;

  struct TickList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void List(Component& component);
  void Unlist(Component& component);
  void Unlist(Component& component, Tick tick, int mark);
  void CloseGaps(Tick tick);
  void Free(std::span<SceneObject* const> objects);
  void Free(Component& component);
  static void Retire(std::span<Component* const> components);

  std::vector<SceneObject*> roots;
  std::array<TickList, 3> ticks;
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Ref<SceneObject>> destroyedObjects;
  std::vector<Ref<Component>> removedComponents;
  // Shared by nested activity changes, each of which works on its own stretch at the end.
  std::vector<Component*> affected;
  bool unloading = false;
};

}  // namespace tf
