#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/component_query.h"

namespace tf {

/// A document of content/scenes: the objects in `children`, and the component classes that wake and start before all
/// others in `wakeFirst` and `startFirst`.
struct SceneFile {
  static constexpr std::string_view kFolder = "scenes";

  /// "scenes/GamePlay" of "GamePlay".
  static std::string PathOf(std::string_view name);
  /// Logs an error and gives nothing when there is no scene of that name.
  static std::optional<SceneFile> Load(std::string_view name);

  /// One object that holds the scene's roots.
  const Node* objects = nullptr;
  std::vector<const ComponentQuery*> wakeFirst;
  std::vector<const ComponentQuery*> startFirst;
};

}  // namespace tf
