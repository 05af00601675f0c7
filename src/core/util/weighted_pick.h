#pragma once

#include <vector>

#include "engine/math/random.h"

namespace tf {

/// Draws one of `entries`, each as likely as its `percentage` is of their sum. None when nothing has any weight.
template <class Entry>
const Entry* PickByWeight(const std::vector<Entry>& entries) {
  int total = 0;
  for (const Entry& entry : entries) total += entry.percentage;
  if (total <= 0) return nullptr;
  int rest = Random::Range(0, total);
  for (const Entry& entry : entries) {
    rest -= entry.percentage;
    if (rest < 0) return &entry;
  }
  return nullptr;
}

}  // namespace tf
