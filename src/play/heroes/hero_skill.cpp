/*
 * Casts a main skill, with the voice line first if voices are on, and gives derived skills the
 * means to replace or time a cast.
 */
#include "play/heroes/hero_skill.h"

#include "core/catalogue/equipment_data.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"

namespace tf {

void Hero_Skill::Action() {
  if (GameDatas::IsVoice()) AudioManager::PlaySoundStatic(data->database->voiceSkill);
  Perform();
}

Damager Hero_Skill::damager() {
  const float damage = data->currentData().damageMainSkill;
  return {damage * (1 + EquipmentValues::current().percentageDamageSkill / 100), this};
}

void Hero_Skill::Restart(Routine cast) {
  StopRoutines();
  Run(std::move(cast));
}

Routine Hero_Skill::IEFor(float time, Routine cast) {
  // The cast runs as a routine of its own, so that its handle can stop it while this one waits.
  const RoutineHandle running = Run(std::move(cast));
  co_await Seconds(time);
  running.Stop();
}

}  // namespace tf
