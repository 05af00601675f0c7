#pragma once

#include <optional>

#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/render/sprite.h"

namespace tf {

/// One kind of permanent upgrade: its price and its value by level, and the level that the player has bought.
class GeneralUpgradeDatabase : public Record {
 public:
  GeneralUpgradeID upgradeID = GeneralUpgradeID::none;
  Sprite icon;

  int level() const;
  void SetLevel(int value) const;
  bool activate() const { return level() > 0; }
  /// 0 until it is bought.
  float GetCurrentValue() const { return activate() ? GetValue(level()) : 0; }
  std::string GetDescribe(int level) const;

  /// A kind costs one currency; the other two prices are 0.
  virtual int GetPriceGold(int /*level*/) const { return 0; }
  virtual int GetPriceGem(int /*level*/) const { return 0; }
  /// None for a level that is not for sale.
  virtual std::optional<int> GetPriceAncientCoin(int /*level*/) const { return 0; }
  /// The value as the menu shows it after a "+".
  virtual std::string GetShortDescribe(int level) const = 0;
  /// In percent, but for the flat damage and hit points.
  virtual float GetValue(int level) const = 0;

  DESCRIBE(GeneralUpgradeDatabase, Record, upgradeID, icon)
};

/// The player's current value of a kind of upgrade.
float GeneralUpgradeValue(GeneralUpgradeID upgradeID);
bool HasGeneralUpgrade(GeneralUpgradeID upgradeID);

}  // namespace tf
