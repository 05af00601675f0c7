#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace tf {

/// The sprites that the build made from art/. It reads only their measures; pages wait until they are drawn.
class Atlas {
 public:
  static const Atlas& Shipped();

  explicit Atlas(const std::filesystem::path& folder);

  /// Logs an error for each page that is missing or would not unpack. It unpacks none.
  void CheckPages() const;

  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::filesystem::path> pageFiles;
};

}  // namespace tf
