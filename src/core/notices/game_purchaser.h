#pragma once

#include "engine/scene/callback.h"

namespace tf {

/// The one place where currencies are spent. Each takes the price and then runs `callback`, or else tells the player
/// what is missing.
namespace GamePurchaser {

void UseGold(int amount, const Callback<>& callback);
void UseGem(int amount, const Callback<>& callback);
void UseAncientCoin(int amount, const Callback<>& callback);

}  // namespace GamePurchaser

}  // namespace tf
