#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/read.h"

namespace tf {

/// Makes the objects and components that an expanded template describes, under a dormant root: nothing has woken.
SceneObject& BuildDormant(const Node& source, std::string name, BindingsSeen* bindingsSeen = nullptr);

/// Follows a reference as content writes it. The path's first name is the nearest object called that: among the
/// descendants of `from`, shallowest first, then round each of its ancestors in turn. "." and ".." are as for files.
SceneObject* FindNearest(SceneObject& from, std::string_view path);

/// "CircleCollider#2" is the second circle collider of an object.
struct Ordinal {
  std::string_view name;
  int ordinal = 1;
};
Ordinal SplitOrdinal(std::string_view text);

/// The templates written inline that have been met so far, which no path leads the content check to.
struct BuildLog {
  std::vector<const Node*> inlineTemplates;

  void NoteInlineTemplate(const Node& source);
};

}  // namespace tf
