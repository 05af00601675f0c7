#pragma once

#include "engine/content/describe.h"

namespace tf {

/// The stats that every fighter has. Records hand out copies, which their holders may change.
struct BaseData {
  virtual ~BaseData() = default;

  float damage = 0;
  float maxHp = 0;
  DESCRIBE_FIELDS(BaseData, damage, maxHp)
};

}  // namespace tf
