/*
 * Takes rows from the pools and records them, so that clearing can return each one.
 */
#include "core/pools/element_struct.h"

#include "core/pools/pooling_manager.h"

namespace tf {

SceneObject* ElementStruct::GenerateObject() {
  SceneObject* row = PoolingManager::GetObjectPooled(source, parent);
  if (row) objs.emplace_back(row);
  return row;
}

void ElementStruct::Clear() {
  // The list is emptied before the first release.
  for (SceneObject* row : std::exchange(objs, {})) ObjectPooled::Release(row);
}

}  // namespace tf
