#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace tf {

/// One channel of one scene object, as an Animator drives it. Placement is driven relative to where the object
/// rests, and follows along when other code moves or scales it.
class Property {
 public:
  /// None when the object has no component that owns the channel.
  static std::optional<Property> Bind(SceneObject& object, Channel channel);

  bool Is(const SceneObject& object, Channel other) const { return owner == &object && channel == other; }
  void Drive(float value);
  /// Puts back what it held before it was driven.
  void Release();

  struct Access {
    std::function<float()> get;
    std::function<void(float)> set;
  };

 private:
  Property(SceneObject& object, Channel channel, Access access)
      : owner(&object), channel(channel), access(std::move(access)) {}

  void NoteRest();

  Ref<SceneObject> owner;
  Channel channel;
  Access access;
  float rest = 0;
  std::optional<float> written;
};

}  // namespace tf
