/*
 * Registers the event catcher, whose methods are defined in its header.
 */
#include "core/widgets/animator_event_catcher.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(AnimatorEventCatcher);

}  // namespace tf
