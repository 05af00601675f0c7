/*
 * Takes a copy from its template's free list. A name is first turned into a template, and an
 * unknown one gives an empty template, which the take answers with null.
 */
#include "core/pools/pooling_manager.h"

#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {

REGISTER(PoolingManager);

void PoolingManager::OnWake() {
  Instance = this;
  for (const Template& source : sources) {
    // The first template of a name is kept.
    if (!dicSource.emplace(source.Name(), source).second) Log::Error("Two pools are named {}", source.Name());
  }
}

SceneObject* PoolingManager::GetObject(const Template& source, Vec2 position) {
  // The first take creates an empty list; map entries stay in place, so copies can keep pointing
  // to it.
  return PoolingObject::GetFromPool(dic[source], source, position);
}

SceneObject* PoolingManager::GetObjectPooled(const Template& source, Vec2 position) {
  return Instance && source ? Instance->GetObject(source, position) : nullptr;
}

SceneObject* PoolingManager::GetObjectPooled(const Template& source, SceneObject* parent) {
  SceneObject* copy = GetObjectPooled(source, parent ? parent->Position() : Vec2());
  if (!copy || !parent) return copy;
  copy->SetParent(parent);
  // The parent may not have been accepted; then the copy stays as it was placed.
  if (copy->Parent() == parent) {
    copy->SetLocalScale(1);
    copy->SetLocalPosition({});
  }
  return copy;
}

SceneObject* PoolingManager::GetObjectPooled(std::string_view sourceName, Vec2 position) {
  return GetObjectPooled(SourceNamed(sourceName), position);
}

SceneObject* PoolingManager::GetObjectPooled(std::string_view sourceName, SceneObject* parent) {
  return GetObjectPooled(SourceNamed(sourceName), parent);
}

Template PoolingManager::SourceNamed(std::string_view name) {
  if (!Instance) return {};
  const auto found = Instance->dicSource.find(name);
  if (found != Instance->dicSource.end()) return found->second;
  Log::Error("No pool is named {}", name);
  return {};
}

}  // namespace tf
