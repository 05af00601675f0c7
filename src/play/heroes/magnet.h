#pragma once

#include "core/save/ids.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace tf {

/// Calls in every pick-up that its circle trigger touches. The magnet talent widens the circle.
class Magnet : public Component, public IContactListener {
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTalentChanged(TalentID talentID);

  DESCRIBE(Magnet, Component)
};

}  // namespace tf
