/*
 * Registers the map record, which needs no other code here.
 */
#include "core/catalogue/map_database.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(MapDatabase);

}  // namespace tf
