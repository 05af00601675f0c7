/*
 * Registers the talent searches, whose code is all in the header beside this.
 */
#include "play/weapons/talents/searches.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Magnetic_FindTarget, Earthquake_FindTarget, Penetrating_FindTarget, Missile_FindTarget, Laser_FindTarget,
         Lightning_FindTarget);

}  // namespace tf
