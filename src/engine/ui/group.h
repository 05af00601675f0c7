#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Fades its object and all beneath it as one, and can switch off their widgets or let pointers through them.
class Group : public Component {
 public:
  float alpha = 1;
  /// When false, the widgets inside still take pointers but do not react.
  bool interactable = true;
  /// When false, pointers pass through to what lies behind.
  bool blocks = true;

  DESCRIBE(Group, Component, alpha, interactable, blocks)
};

/// Nothing beneath it is drawn or hit outside its rectangle, unless lifted out by a Canvas of its own.
class Clip : public Component {
  DESCRIBE(Clip, Component)
};

}  // namespace tf
