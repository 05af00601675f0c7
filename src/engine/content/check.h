#pragma once

#include <string>
#include <vector>

namespace tf {

struct ContentReport {
  /// How many scenes and templates were built.
  int templates = 0;
  /// Component classes that no content uses and content/unused.yaml does not excuse.
  std::vector<std::string> unused;
};

/// Reads every record and builds every scene and template without waking it. Each fault is a logged error.
/// A document that only serves as another's base is checked through those that extend it.
ContentReport CheckContent();

}  // namespace tf
