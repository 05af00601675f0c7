#pragma once

#include "engine/scene/component.h"

namespace tf {

/// The rule of a service that outlives scenes, for its OnWake: the first copy becomes `T::Instance` and stays, and a
/// later one destroys its own object. True for the first.
template <class T>
bool KeepFirstCopy(T& service) {
  if (T::Instance) {
    service.Object().Destroy();
    return false;
  }
  T::Instance = &service;
  service.Object().KeepAcrossScenes();
  return true;
}

}  // namespace tf
