#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/object_pooled.h"
#include "engine/content/template.h"

namespace tf {

/// The scene's object pools, one for each template. A copy goes back when it is deactivated. Taking one resets only its
/// scale, position and activity; the rest is for the copy's own hooks or the call that follows.
///
/// Every take gives null for an empty template and in a scene without pools.
class PoolingManager : public Component {
 public:
  static inline Ref<PoolingManager> Instance;

  /// Templates that can also be taken by their names.
  std::vector<Template> sources;

  static SceneObject* GetObjectPooled(const Template& source, Vec2 position = {});
  /// A child of `parent`, at its position and scale.
  static SceneObject* GetObjectPooled(const Template& source, SceneObject* parent);
  static SceneObject* GetObjectPooled(std::string_view sourceName, Vec2 position = {});
  static SceneObject* GetObjectPooled(std::string_view sourceName, SceneObject* parent);

  /// The copy's T: `if (auto* shot = PoolingManager::GetObjectPooled<Bullet>(source, muzzle)) shot->Fire();`
  template <class T, class Source, class Place>
  static T* GetObjectPooled(const Source& source, const Place& place) {
    const SceneObject* copy = GetObjectPooled(source, place);
    return copy ? copy->Get<T>() : nullptr;
  }

  SceneObject* GetObject(const Template& source, Vec2 position);

 private:
  void OnWake() override;

  static Template SourceNamed(std::string_view name);

  std::map<std::string, Template, std::less<>> dicSource;
  std::map<Template, FreeList> dic;

  DESCRIBE(PoolingManager, Component, sources)
};

}  // namespace tf
