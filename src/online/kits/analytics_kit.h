#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/clock.h"

namespace tf {

/// Takes reports and never answers.
class AnalyticsKit {
 public:
  using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

  virtual ~AnalyticsKit() = default;

  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  /// A report after this long a silence begins a new visit.
  virtual void SetInactivityTimeout(TimeSpan timeout) = 0;
};

}  // namespace tf
