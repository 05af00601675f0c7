/*
 * Picks the template by type: only Ice sends IceObject, and every other type sends AirObject.
 */
#include "play/run/skill_active_manager.h"

#include "engine/content/register.h"
#include "play/run/crossing.h"

namespace tf {

REGISTER(SkillActiveManager);

void SkillActiveManager::UseSkill(SkillActiveType type) const {
  SendAcross(type == SkillActiveType::Ice ? IceObject : AirObject, Object().Up());
}

}  // namespace tf
