#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace tf {

/// A button with charges that come back one after another, in game time.
class SkillButton : public Component {
 public:
  /// Covers the share of a reload that is still to go.
  Ref<Image> loader;
  /// A flash for each charge regained. It hides itself.
  Ref<SceneObject> loadedObj;

  int Quantity() const { return quantity; }

 protected:
  /// Fills it and begins reloading afresh.
  void Arm(int charges, float seconds);
  void SetQuantity(int value);
  virtual void ShowQuantity() = 0;

 private:
  Routine IELoad(int max, float timeLoad);

  int quantity = 0;

  DESCRIBE(SkillButton, Component, loader, loadedObj)
};

}  // namespace tf
