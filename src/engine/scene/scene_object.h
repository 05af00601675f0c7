#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/component_query.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace tf {

/// Whether a search goes into objects whose own active flag is off. The object asked is always searched.
enum class Inactive { skip, include };

/// A named place in the scene's tree that carries components. Made by World::Create or Template::Instantiate.
class SceneObject final : public Referent {
 public:
  ~SceneObject() override;

  std::string name;

  /// Wakes, enables or disables the components beneath it before it returns.
  void SetActive(bool active);
  /// Its own flag.
  bool IsActiveSelf() const { return activeSelf; }
  /// Its own flag and those of all its ancestors.
  bool IsActive() const { return active; }

  /// Frees it and its descendants at the frame's end.
  void Destroy();
  /// Detaches it from its parent and keeps it through scene switches.
  void KeepAcrossScenes();

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value);

  enum class Keep { world, local };
  /// Appends it to the children of `parent`, or to the scene's roots for none.
  void SetParent(SceneObject* parent, Keep keep = Keep::world);
  SceneObject* Parent() const { return parent; }
  /// Copy the list before a loop that adds, moves or re-parents children.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return Count(children); }
  /// None for an index out of range.
  SceneObject* Child(int index) const;
  /// Follows a path of child names, such as "body/gun"; ".." is the parent.
  SceneObject* Find(std::string_view path);
  int SiblingIndex() const;
  /// True for `ancestor` itself too.
  bool IsInside(const SceneObject& ancestor) const;
  /// The names from its root down, for messages.
  std::string Path() const;

  Vec2 LocalPosition() const { return local.position; }
  float LocalRotation() const { return local.rotation; }
  Vec2 LocalScale() const { return local.scale; }
  float LocalDepth() const { return local.depth; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  void SetLocalDepth(float depth);
  /// Swaps left and right, after its own rotation.
  void SetLocalMirror(bool mirror);

  Vec2 Position() const { return ToWorld().origin; }
  /// Degrees, before the mirror.
  float Rotation() const { return Placed().rotation; }
  /// The product of the scales from the root down.
  Vec2 Scale() const { return Placed().scale; }
  /// The sum of the depths from the root down. Greater is further from the camera; physics ignores it.
  float Depth() const { return Placed().depth; }
  bool IsMirrored() const { return Placed().mirror; }
  /// Reads back exactly. The depth stays as it is.
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void SetDepth(float depth);
  /// Its +x and +y axes in the world, of unit length.
  Vec2 Right() const;
  Vec2 Up() const;
  const Affine& ToWorld() const { return Placed().matrix; }

  /// Attaches a new component, which wakes at once if the object is active.
  template <class T>
  T& Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component), detail::CastTableOf<T>());
    return added;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// The first component that is a T (a class or an interface), in the order attached.
  template <class T>
  T* Get() const {
    return static_cast<T*>(First(QueryFor<T>()));
  }
  /// On itself, then up through its ancestors.
  template <class T>
  T* GetInParents() const {
    return static_cast<T*>(FirstInParents(QueryFor<T>()));
  }
  /// On itself, then depth-first through its descendants.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::skip) const {
    return static_cast<T*>(FirstInChildren(QueryFor<T>(), inactive));
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Visit(QueryFor<T>(), [&all](void* found) { all.push_back(static_cast<T*>(found)); });
    return all;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::skip) const {
    std::vector<T*> all;
    VisitInChildren(QueryFor<T>(), inactive, [&all](void* found) { all.push_back(static_cast<T*>(found)); });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The untyped forms of the look-ups.
  using Visitor = std::function<void(void*)>;
  void* First(const ComponentQuery& query) const;
  void* FirstInParents(const ComponentQuery& query) const;
  void* FirstInChildren(const ComponentQuery& query, Inactive inactive) const;
  void Visit(const ComponentQuery& query, const Visitor& visit) const;
  void VisitInChildren(const ComponentQuery& query, Inactive inactive, const Visitor& visit) const;

 private:
  friend class Component;
  friend class World;

  struct LocalPlacement {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;
    bool mirror = false;
  };
  struct WorldPlacement {
    Affine matrix;
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;
    bool mirror = false;
  };

  explicit SceneObject(std::string name);

  void Attach(std::unique_ptr<Component> component, CastTable& casts);
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  const WorldPlacement& Placed() const {
    if (moved) Place();
    return world;
  }
  const WorldPlacement& ParentPlacement() const;
  void Place() const;
  void MarkMoved();

  mutable bool moved = true;
  bool activeSelf = true;
  bool active = false;
  bool dormant = false;
  bool persistent = false;
  Layer layer;
  LocalPlacement local;
  mutable WorldPlacement world;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Component*> moveWatchers;
};

}  // namespace tf
