#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct ContentReport {
  /// How many scenes and templates were built.
  int templates = 0;
  /// Component classes that no content uses and content/unused.yaml does not excuse.
  std::vector<std::string> unused;
};

/// Whether to look for unused component classes too: only a developer can mend those, so a player's game skips it.
enum class Unused : bool { skip, find };

/// Logs an error for each document that code needs and that is missing, and for each file of content that cannot be
/// read or parsed.
void CheckContentFiles();

/// Reads every record and builds every scene and template without waking it. Each fault is a logged error, and a
/// needed document that is missing is one too. A document that only serves as another's base is checked through those
/// that extend it.
ContentReport CheckContent(Unused unused);

/// Declares a document that code opens by its path and no content names, so that the check can tell when it is
/// missing. It goes beside the code that opens it: `const NeededContent kNeeded("engine/layers");`.
class NeededContent {
 public:
  explicit NeededContent(std::string_view path);

  static const std::vector<std::string>& All();
};

}  // namespace tf
