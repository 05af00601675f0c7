#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/routines/routine.h"
#include "engine/scene/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tf {

/// The frame's phases that call every live component.
enum class Tick { update, animate, lateUpdate };

/// One piece of behaviour on a scene object. docs/architecture.md gives the order of the hooks.
/// A constructor and a destructor must not touch the scene: content is also built just to be checked.
class Component : public Referent {
 public:
  SceneObject& Object() const { return *object; }
  Vec2 Position() const { return object->Position(); }

  template <class T>
  T* Get() const {
    return object->Get<T>();
  }
  template <class T>
  T* GetInParents() const {
    return object->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::skip) const {
    return object->GetInChildren<T>(inactive);
  }

  /// This component as a class or interface T, or null. Quicker than dynamic_cast.
  template <class T>
  T* As() {
    return static_cast<T*>(Cast(QueryFor<T>()));
  }
  void* Cast(const ComponentQuery& query);

  /// A disabled component gets no per-frame hooks; its routines go on.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  /// Enabled on an active object: between OnEnable and OnDisable.
  bool IsLive() const { return live; }

  /// Takes it off its object at the frame's end.
  void RemoveComponent();

  /// Runs a routine to its first wait, and on from there until it ends or the object is deactivated.
  /// On an inactive object it does nothing.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  /// Calls after that much game time, even if the object has been deactivated meanwhile.
  RoutineHandle CallAfter(float seconds, std::function<void()> call);
  void CancelCalls();

  /// What is wrong with the values that content gave it, if anything. The loader reports it with file and line.
  virtual std::string Validate() const { return {}; }

 protected:
  /// Once, when the object is first active, before any component of it is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, deferred, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Before it is freed, if it ever woke.
  virtual void OnDestroy() {}

  virtual void OnLayerChanged() {}
  /// Asks for OnMoved.
  void WatchMoves();
  /// The object's world placement has changed since it was last read. Only take note here: read it later.
  virtual void OnMoved() {}

 private:
  friend class SceneObject;
  friend class Scheduler;
  friend class World;

  // These defaults take the component off the phase's list, which is why an override must not call them.
  virtual void OnUpdate();
  /// For the engine's animation players, tweens and particles.
  virtual void OnAnimate();
  virtual void OnLateUpdate();

  void Wake();
  void RefreshLive();

  static constexpr int kNotListed = -1;
  static constexpr int kNeverTicks = -2;

  SceneObject* object = nullptr;
  CastTable* casts = nullptr;
  bool enabled = true;
  bool live = false;
  bool woken = false;
  bool started = false;
  std::array<int, 3> tickSlots{kNotListed, kNotListed, kNotListed};
  std::vector<RoutineTask*> tasks;

  BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

}  // namespace tf
