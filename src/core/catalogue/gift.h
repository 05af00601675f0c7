#pragma once

#include <memory>
#include <vector>

#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/content/template.h"

namespace tf {

/// One reward with its count. The authored ones are patterns: a GiftPack hands out copies.
class Gift : public Record {
 public:
  /// The template of its view.
  Template source;
  int count = 0;

  virtual std::shared_ptr<Gift> Clone() const = 0;
  /// Grants it to the player. One that names something missing from the catalogue grants nothing.
  virtual void Use() const = 0;
  /// Its view, taken from the pools under `parent`; null when they give none.
  virtual SceneObject* GetObject(SceneObject& parent) const;

  DESCRIBE(Gift, Record, source, count)
};

using Gifts = std::vector<std::shared_ptr<Gift>>;

/// `count` gold.
class GoldGift : public Gift {
 public:
  std::shared_ptr<Gift> Clone() const override { return std::make_shared<GoldGift>(*this); }
  void Use() const override;

  DESCRIBE(GoldGift, Gift)
};

/// `count` gems.
class GemGift : public Gift {
 public:
  std::shared_ptr<Gift> Clone() const override { return std::make_shared<GemGift>(*this); }
  void Use() const override;

  DESCRIBE(GemGift, Gift)
};

/// Unlocks a hero.
class HeroGift : public Gift {
 public:
  HeroID heroID = HeroID::none;

  std::shared_ptr<Gift> Clone() const override { return std::make_shared<HeroGift>(*this); }
  void Use() const override;

  DESCRIBE(HeroGift, Gift, heroID)
};

/// Unlocks a drone.
class DroneGift : public Gift {
 public:
  DroneID droneID = DroneID::none;

  std::shared_ptr<Gift> Clone() const override { return std::make_shared<DroneGift>(*this); }
  void Use() const override;

  DESCRIBE(DroneGift, Gift, droneID)
};

/// One new item, whatever the count.
class EquipmentGift : public Gift {
 public:
  EquipmentID equipmentID = EquipmentID::none;
  int rank = 1;

  std::shared_ptr<Gift> Clone() const override { return std::make_shared<EquipmentGift>(*this); }
  void Use() const override;
  SceneObject* GetObject(SceneObject& parent) const override;

  DESCRIBE(EquipmentGift, Gift, equipmentID, rank)
};

/// An entry of a reward list: `{gift: gifts/gold, count: 500}`.
struct GiftPack {
  RecordRef<Gift> gift;
  int count = 1;

  /// A copy of the gift with this pack's count.
  std::shared_ptr<Gift> GetGift() const;

  DESCRIBE_FIELDS(GiftPack, gift, count)
};

/// The gifts of all the packs, in their order.
Gifts GiftsOf(const std::vector<GiftPack>& packs);
void UseGifts(const Gifts& gifts);

}  // namespace tf
