#pragma once

#include <string_view>

namespace tf {

/// Where a step of a sequence stands: a difficulty, an upgrade, a rung of the advert ladder.
enum class ItemState { done = -1, next = 0, locked = 1 };

/// The material value that greys a step out.
constexpr std::string_view kGreyValue = "_EffectAmount";

constexpr ItemState StateOfStep(int step, int nextStep) {
  if (step == nextStep) return ItemState::next;
  return step < nextStep ? ItemState::done : ItemState::locked;
}

}  // namespace tf
