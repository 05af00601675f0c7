#pragma once

#include "core/catalogue/gift.h"
#include "engine/ui/text.h"
#include "platform/clock.h"

namespace tf {

/// Grants the gifts, and sends their gold and gems flying from `from` to the counters.
void ClaimGifts(const Gifts& gifts, SceneObject& from);
/// Only the flight, for gifts that were granted earlier.
void PopCurrencies(const Gifts& gifts, SceneObject& from);

/// Shows the time until a reset, second by second of game time. It reads the clock only once.
Routine CountDownToReset(Ref<Text> label, DateTime target);

}  // namespace tf
