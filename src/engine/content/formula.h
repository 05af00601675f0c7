#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tf {

/// The whole text as a finite number.
std::optional<double> ParseNumber(std::string_view text);

/// Works out the inside of a `$(...)`: numbers, names, + - * / %, brackets, and floor, round, sqrt, sin, cos (degrees)
/// and noise (a fixed scatter over [0, 1)). Nothing when it is malformed or a name has no number.
std::optional<double> EvaluateFormula(std::string_view formula,
                                      const std::function<std::optional<double>(std::string_view)>& valueOf);

/// The letters, digits and underscores that `text` begins with.
std::string_view LeadingName(std::string_view text);

}  // namespace tf
