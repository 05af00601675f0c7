#pragma once

#include <boost/core/demangle.hpp>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace tf {

/// Base of a component of which one copy is reachable: the first to wake, or the first that Instance finds.
template <class T>
class Singleton : public Component {
 public:
  /// None, with a warning, when the scene has no active T.
  static T* Instance() {
    if (!Exists()) {
      if (Singleton* found = World::Find<T>()) found->SetInstance();
    }
    if (!Exists()) Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName());
    return static_cast<T*>(instance.Get());
  }
  static bool Exists() { return instance != nullptr; }

 protected:
  /// Once, on the copy that becomes the instance, whether it woke or was found first.
  virtual void OnInitialize() {}

  void OnWake() override { SetInstance(); }

 private:
  // Only T derives from this, so that the published instance is always a T.
  Singleton() = default;
  friend T;

  static std::string TypeName() {
    const std::string name = boost::core::demangle(typeid(T).name());
    return name.substr(name.rfind(':') + 1);
  }

  void SetInstance() {
    if (Exists() && instance != this) {
      Log::Warning("[SingletonComponent] Instance already set for type {}", TypeName());
      return;
    }
    instance = this;
    if (!std::exchange(initialized, true)) OnInitialize();
  }

  static inline Ref<Singleton> instance;
  bool initialized = false;
};

}  // namespace tf
