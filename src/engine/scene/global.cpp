/*
 * Holds the release callbacks of engine-wide objects and runs them newest first, so that an object
 * goes before those registered earlier.
 */
#include "engine/scene/global.h"

#include <vector>

namespace tf::detail {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void AtEngineEnd(void (*release)()) { Releases().push_back(release); }

void ReleaseGlobals() {
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace tf::detail
