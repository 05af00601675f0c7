#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "play/items/item.h"

namespace tf {

/// An experience gem. One that lies for a minute vanishes, and the next gem picked brings its experience along.
class ItemDiamond : public Item {
 public:
  /// Turned to a random angle each time.
  std::vector<Ref<SceneObject>> rotateObjs;
  std::string type;
  int exp = 20;

  /// The `type` of the gems that a template makes.
  static const std::string& TypeOf(const Template& source);
  /// Draws every gem on the map to the hero.
  static void PickAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Use() override;
  void Expire();

  DESCRIBE(ItemDiamond, Item, rotateObjs, type, exp)
};

}  // namespace tf
