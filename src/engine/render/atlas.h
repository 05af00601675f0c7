#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/sprite.h"

namespace tf {

/// The sprites that the build made from art/. It reads only their measures; pages wait until they are drawn.
class Atlas {
 public:
  static const Atlas& Shipped();

  explicit Atlas(const std::filesystem::path& folder);

  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace tf
