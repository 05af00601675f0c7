#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

/// Offers the store page when it is told of a newer version.
class VersionChecker : public Component {
 public:
  /// `version` is dotted, such as "1.10.2".
  void OnGetVersion(const std::string& version);

  DESCRIBE(VersionChecker, Component, OnGetVersion)
};

}  // namespace tf
