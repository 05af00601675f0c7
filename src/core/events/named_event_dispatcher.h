#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include "engine/render/sprite.h"
#include "engine/scene/callback.h"
#include "engine/scene/global.h"
#include "engine/scene/scene_object.h"

namespace tf {

/// A bus keyed by name, one for each type of argument. Unlike EventDispatcher it outlives scenes.
template <class TEventData>
class NamedEventDispatcher {
 public:
  using Listeners = Event<const TEventData&>;

  static void AddListener(const std::string& eventName, Listeners::Listener listener) {
    Of(eventName).Add(std::move(listener));
  }
  /// Takes out the listener that `owner` added last.
  static void RemoveListener(const std::string& eventName, const Referent* owner) { Of(eventName).RemoveLast(owner); }
  static void DispatchEvent(const std::string& eventName, const TEventData& eventData = {}) {
    Of(eventName)(eventData);
  }

 private:
  static Listeners& Of(const std::string& eventName) {
    return Global<NamedEventDispatcher>().eventListeners[eventName];
  }

  std::map<std::string, Listeners> eventListeners;
};

/// What the advert and remote-configuration services dispatch.
struct EventData {
  Ref<SceneObject> placement;
  Ref<SceneObject> object;
  int E_Int = 0;
  glm::vec3 E_Vector3{};
  glm::vec3 E_Vector3Rotation{};
  std::string E_String;
  Sprite E_Sprite;
  bool E_Bool = false;
  std::vector<Ref<SceneObject>> objects;
};

}  // namespace tf
