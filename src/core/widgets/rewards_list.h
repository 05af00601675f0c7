#pragma once

#include <vector>

#include "core/catalogue/gift.h"
#include "engine/scene/component.h"

namespace tf {

class Text;

/// The view of one gift.
class GiftPrefab : public Component {
 public:
  Optional<Ref<Text>> countText;

  /// A single one shows no number.
  void SetCount(int count);

  DESCRIBE(GiftPrefab, Component, countText)
};

/// Shows a pooled view of each gift as its children.
class RewardsList : public Component {
 public:
  void Setup(const Gifts& gifts);

 private:
  std::vector<Ref<SceneObject>> pools;

  DESCRIBE(RewardsList, Component)
};

}  // namespace tf
