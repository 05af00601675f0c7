#pragma once

#include <string>
#include <vector>

#include "engine/content/check.h"

namespace tf {

struct ShippedFilesReport {
  ContentReport content;
  /// Each fault, with its file and what is wrong with it. The check logs none of them.
  std::vector<std::string> faults;
};

/// Checks all that the game ships: it builds all content, and reads the headers of the atlas pages and the fonts.
ShippedFilesReport CheckShippedFiles(Unused unused);

}  // namespace tf
