/*
 * Fills one talent card and applies the player's choice. Selecting, directly or as an advert's
 * reward, first adds the talent to the run and only then tells the board above, so the board is
 * called with the talent already added.
 */
#include "play/boards/talent_element.h"

#include "core/catalogue/resources_data.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/image_parts.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "online/adverts/ad_manager.h"
#include "play/boards/board_select_talent.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr float kChosenGrey = 0.6F;
constexpr Color kChosenTint{212 / 255.0F, 162 / 255.0F, 87 / 255.0F, 1};

}  // namespace

REGISTER(TalentElement);

void TalentElement::Setup(TalentID talentID) {
  const TalentDatabase* record = ResourcesData::GetTalentDatabase(talentID);
  // An unknown talent leaves the card as it was.
  if (!record) return;
  talent = talentID;
  const int level = GamePlay_Data::GetLevelTalent(talent);
  nameText->text = record->talentName();
  describeText->text = record->GetTalentDescribe(level + 1);
  icon->sprite = record->icon;
  // Read before the next line marks the talent as shown, or the mark for a new talent would never
  // appear.
  newObj->SetActive(!record->firstAppear());
  record->SetFirstAppear(true);
  star->Object().SetActive(!record->consume);
  star->Setup(level);
  // Has to follow Setup, which hides the stars above the level: at level 2, stars 1 and 2 are idle
  // and star 3 is highlighted.
  star->SetupHighlight(level + 1);
}

void TalentElement::Select() {
  ClaimAll();
  GetInParents<BoardSelectTalent>()->AddItem(*this);
}

void TalentElement::WatchVideo() { AdManager::Instance()->ShowRewardEvent({this, &TalentElement::Select}, "Select"); }

void TalentElement::ClaimAll() {
  GamePlay_Data::AddTalent(talent);
  // Read after the talent is added, so that the star lit is the one just gained.
  const int level = GamePlay_Data::GetLevelTalent(talent);
  star->LevelUp(level);
  if (level >= kMaxTalentLevel) AudioManager::PlaySoundStatic("star_super");
}

void TalentElement::SetState(State state) {
  const bool chosen = state == State::chosen;
  buttonSelect->SetActive(state == State::open);
  selectedObj->SetActive(chosen);
  for (ImageMaterial* background : bgs) {
    background->SetFloat("_EffectAmount", chosen ? kChosenGrey : 0);
    background->SetColor("_Color", chosen ? kChosenTint : kWhite);
  }
}

}  // namespace tf
