#pragma once

#include "engine/scene/component.h"
#include "platform/log.h"

namespace tf {

/// A record's stats as one kind's own class. A template paired with another kind's record logs an error and reads
/// zeros.
template <class Stats, class Base>
const Stats& StatsAs(const Base& stats, const Component& owner) {
  if (const auto* own = dynamic_cast<const Stats*>(&stats)) return *own;
  Log::Error("{} has the record of another kind", owner.Object().Path());
  static const Stats kNone;
  return kNone;
}

}  // namespace tf
