#pragma once

namespace tf {

/// The factor on a stat that gains `step` of its base value with each level after the first.
constexpr float Growth(float step, int level) { return 1 + step * (static_cast<float>(level) - 1); }

/// The factor that raises a value by a percentage.
constexpr float PercentMore(float percent) { return 1 + percent / 100; }

}  // namespace tf
