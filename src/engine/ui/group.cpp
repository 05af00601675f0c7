/*
 * Registers Group and Clip, two components without logic of their own.
 */
#include "engine/ui/group.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Group, Clip);

}  // namespace tf
