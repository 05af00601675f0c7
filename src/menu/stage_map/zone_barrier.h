#pragma once

#include "core/catalogue/rewards.h"
#include "engine/content/record.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tf {

/// The gate before a zone. It opens with enough stars, pays the zone's reward once and then disappears.
class ZoneBarrier : public Component {
 public:
  Ref<Text> starRequireText;
  Ref<SceneObject> claimableObj;
  /// The plate that says what opens the gate, moved off the middle so that it leaves the last stage's pin in view.
  Ref<SceneObject> sign;
  RecordRef<ZoneReward> reward;
  int zone = 0;

  void Setup(int value);
  void Claim();
  /// Moves the sign to the side of the map where `x` lies.
  void LeanTowards(float x);

 private:
  bool claimed = false;
  bool unlocked = false;

  DESCRIBE(ZoneBarrier, Component, starRequireText, claimableObj, sign, reward, Claim)
};

/// Puts a barrier between the last stage of each zone and the first of the next.
class ZoneBarrierGenerator : public Component {
 public:
  Template barrierSource;

  void Setup();

 private:
  void OnStart() override { Setup(); }

  DESCRIBE(ZoneBarrierGenerator, Component, barrierSource)
};

}  // namespace tf
