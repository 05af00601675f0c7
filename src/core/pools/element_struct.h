#pragma once

#include <vector>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/scene/scene_object.h"

namespace tf {

/// A list of pooled rows under one parent. A board rebuilds it with Clear, then GenerateObject for each row.
struct ElementStruct {
  /// Null when the pools give nothing.
  SceneObject* GenerateObject();
  /// The new row's T.
  template <class T>
  T* Generate() {
    const SceneObject* row = GenerateObject();
    return row ? row->Get<T>() : nullptr;
  }
  void Clear();

  Template source;
  Ref<SceneObject> parent;
  /// The rows handed out since the last Clear.
  std::vector<Ref<SceneObject>> objs;

  DESCRIBE_FIELDS(ElementStruct, source, parent)
};

}  // namespace tf
