#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// An item that a box may hold.
struct ItemSpawn {
  Template source;
  /// A weight among the others of its list.
  int percentage = 100;
  DESCRIBE_FIELDS(ItemSpawn, source, percentage)
};

/// A crate on the map that any hit breaks open. It comes back nearby later, unless its items are left lying.
class ItemBox : public Component, public IDamageable, public IVisible {
 public:
  Ref<SceneObject> body;
  Ref<Collider> col;
  Template explosiveSource;
  /// A further drop, for a player who owns that upgrade.
  Optional<Template> equipmentItemSource;
  std::vector<ItemSpawn> itemsSource;
  float timeReload = 50;
  /// How likely it is to be away when the run begins.
  int percentHiddenAtFirst = 60;

  void TakeDamage(Damager damager) override;
  bool IsVisible() const override { return col->IsEnabled(); }

 private:
  void OnWake() override;
  void Activate(bool value);
  void Release();
  Routine IEReload(float seconds);

  /// Released and not yet used.
  int itemsLying = 0;

  DESCRIBE(ItemBox, Component, body, col, explosiveSource, equipmentItemSource, itemsSource, timeReload,
           percentHiddenAtFirst)
};

/// An aid for laying out a map. It does nothing by itself in a run.
class RandomPosItemBox : public Component {
 public:
  bool isRandomPos = false;
  int posXMax = 38;
  int posYMax = 38;

  /// If `isRandomPos` is set, clears it and moves the boxes beneath to random whole coordinates within the ranges.
  void Scatter();

  DESCRIBE(RandomPosItemBox, Component, isRandomPos, posXMax, posYMax, Scatter)
};

}  // namespace tf
