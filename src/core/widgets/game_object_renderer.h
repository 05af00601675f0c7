#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

/// Shows one copy of a template as its child. Inside a canvas, scale its object by 96 to show field art at field size.
class GameObjectRenderer : public Component {
 public:
  const Template& prefabs() const { return source; }
  /// An empty template clears the preview.
  void SetPrefabs(const Template& value);

 private:
  Template source;
  Ref<SceneObject> shown;

  DESCRIBE(GameObjectRenderer, Component)
};

}  // namespace tf
