/*
 * Pays out the experience of gems and keeps the run's tally of those lying about. Enabling a gem
 * adds its type to the tally and starts its timer; disabling undoes both, whether the gem was used
 * or ran out. Expired experience gathers in `ExpSave`, which the next gem used adds to its own and
 * clears.
 */
#include "play/items/item_diamond.h"

#include "core/catalogue/growth.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kLifetime = 60;

float BoosterPercentage() {
  const int level = GamePlay_Data::GetLevelTalent(TalentID::boosterExps);
  const auto* booster = ResourcesData::GetTalentDatabase<BoosterExpDatabase>(TalentID::boosterExps);
  return booster && level >= 1 ? AtLevel(booster->percentageExpsIncrease, level) : 0;
}

}  // namespace

REGISTER(ItemDiamond);

const std::string& ItemDiamond::TypeOf(const Template& source) {
  struct Types : std::map<Template, std::string> {};
  // The entry is stored before the template is sampled, so one without a gem keeps an empty type
  // and is not sampled again.
  const auto [known, isNew] = Global<Types>().try_emplace(source);
  if (isNew) {
    // Beneath an inactive object the sample never wakes.
    SceneObject& holder = World::Create("sample");
    holder.SetActive(false);
    if (const auto* gem = source.Instantiate(&holder)->Get<ItemDiamond>()) known->second = gem->type;
    holder.Destroy();
  }
  return known->second;
}

void ItemDiamond::PickAll() {
  AudioManager::PlaySoundStatic("absorb");
  // Gems already in flight ignore this second pick.
  for (ItemDiamond* gem : World::FindAll<ItemDiamond>()) gem->Pick(*GamePlay_LoadCharacter::CurrentHero());
}

void ItemDiamond::OnEnable() {
  Item::OnEnable();
  const auto angle = static_cast<float>(CosmeticRandom::Range(0, 360));
  for (SceneObject* part : rotateObjs) part->SetRotation(angle);
  GamePlay_Data::AddDiamond(type);
  CallAfter(kLifetime, [this] { Expire(); });
}

void ItemDiamond::OnDisable() {
  // A timer left running could expire the gem early in its next use from the pool.
  CancelCalls();
  GamePlay_Data::RemoveDiamond(type);
}

void ItemDiamond::Use() {
  // The booster raises only this gem's own experience: at a factor of 1.5, a gem of 20 with 40
  // saved gives 70.
  const float gain =
      PercentMore(BoosterPercentage()) * static_cast<float>(exp) + static_cast<float>(GamePlay_Data::ExpSave());
  GamePlay_Data::SetExp(GamePlay_Data::Exp() + RoundToInt(gain));
  GamePlay_Data::SetExpSave(0);
}

void ItemDiamond::Expire() {
  GamePlay_Data::SetExpSave(GamePlay_Data::ExpSave() + exp);
  Object().SetActive(false);
}

}  // namespace tf
