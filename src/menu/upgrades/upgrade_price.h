#pragma once

#include "core/catalogue/general_upgrade_database.h"
#include "engine/scene/callback.h"

namespace tf {

/// What one level of an upgrade costs, in the one currency that its kind takes.
class UpgradePrice {
 public:
  UpgradePrice(const GeneralUpgradeDatabase& kind, int level);

  /// The currency's picture and the amount.
  std::string ToText() const;
  bool IsAffordable() const { return currency && currency->balance() >= amount; }
  /// Calls `paid` once the price has been taken; a player who is short of it gets that currency's prompt.
  void Pay(const Callback<>& paid) const;

 private:
  struct Currency {
    std::string_view icon;
    int (*balance)();
    void (*spend)(int, const Callback<>&);
  };

  /// None for a level that is not for sale.
  std::optional<Currency> currency;
  int amount = 0;
};

}  // namespace tf
