#pragma once

#include "engine/content/record.h"
#include "engine/content/template.h"

namespace tf {

/// The map that a stage is played on. There are as many stages as maps.
class MapDatabase : public Record {
 public:
  int stage = 0;
  Template source;

  DESCRIBE(MapDatabase, Record, stage, source)
};

}  // namespace tf
