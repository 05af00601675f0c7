/*
 * Runs the card choice of a level-up. Init clears the last choice and calls Setup, which draws the
 * cards; a reroll calls Setup alone. A single card comes in through AddItem and a whole set
 * through TakeShownCards, and both record cards in itemsSelected and end in CloseDelay, which
 * heals the hero and starts the delayed close. OnClose still reads itemsSelected, so the list is
 * kept until the next Init.
 */
#include "play/boards/board_select_talent.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/effects/effect_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_purchaser.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/adverts/ad_manager.h"
#include "play/boards/talent_draw.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_heal.h"
#include "play/heroes/hero_immune.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kCloseSeconds = 0.8F;
constexpr float kImmunitySeconds = 1;
// The tutorial fills this many.
constexpr int kFewestCards = 3;

void FlyIcon(const TalentElement& card) { EffectManager::ItemPop(&card.icon->Object(), card.icon->sprite); }

}  // namespace

REGISTER(BoardSelectTalent);

void BoardSelectTalent::OnWake() {
  priceRerollText->text =
      Format("{0}\n<size=120%>{1} {2}", LanguageManager::GetText("reroll"), TextIcon::gem, priceReroll);
  const GameSetup& setup = GameSetup::Current();
  buttonRerollAds->SetActive(setup.gameMode != GameMode::normal || setup.stageSelected > 1);
}

void BoardSelectTalent::OnStart() {
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &BoardSelectTalent::Summary);
}

void BoardSelectTalent::Init() {
  buttonClaimAll->SetActive(true);
  buttonContinue->SetActive(false);
  buttonSkip->SetActive(false);
  canvasGroup->interactable = true;
  canvasGroup->blocks = true;
  itemsSelected.clear();
  // Must follow the clearing: with nothing selected, every card goes back to open.
  SetStateElements();
  Summary();
  Setup();
}

void BoardSelectTalent::Setup() {
  const TalentList drawn = DrawTalentCards(PlayedHero(), Count(elements), Count(talentSummaryElements));
  for (int i = 0; i < Count(elements); ++i) {
    // Off first, so that a card drawn again slides in again.
    elements[i]->Object().SetActive(false);
    // With two talents drawn for three cards, the third card stays off.
    if (i >= Count(drawn)) continue;
    elements[i]->Object().SetActive(true);
    elements[i]->Setup(drawn[i]->talentID);
  }
  if (drawn.empty()) Close();
}

void BoardSelectTalent::Summary() {
  const GamePlay_Data::Talents& held = GamePlay_Data::GetTalents();
  for (int i = 0; i < Count(talentSummaryElements); ++i) {
    // Places past the held talents get an empty sprite, so that none keeps an old icon.
    const TalentDatabase* record = i < Count(held) ? ResourcesData::GetTalentDatabase(held[i].first) : nullptr;
    talentSummaryElements[i]->Setup(record ? record->icon : Sprite());
  }
}

void BoardSelectTalent::SetStateElements() {
  using enum TalentElement::State;
  // With one card chosen the others become passedOver; once a second is chosen, those still
  // unchosen become passedOverForSeveral.
  const auto unchosen = itemsSelected.empty() ? open : Count(itemsSelected) > 1 ? passedOverForSeveral : passedOver;
  for (TalentElement* card : elements) card->SetState(std::ranges::count(itemsSelected, card) > 0 ? chosen : unchosen);
}

void BoardSelectTalent::MarkChosen(TalentElement& card) {
  buttonClaimAll->SetActive(false);
  itemsSelected.push_back(&card);
  SetStateElements();
  Summary();
}

void BoardSelectTalent::AddItem(TalentElement& card) {
  MarkChosen(card);
  CloseDelay();
}

void BoardSelectTalent::RerollByAds() {
  AdManager::Instance()->ShowRewardEvent({this, &BoardSelectTalent::Setup}, "AdsRewardItem");
}

void BoardSelectTalent::RerollByGem() { GamePurchaser::UseGem(priceReroll, {this, &BoardSelectTalent::Setup}); }

void BoardSelectTalent::ClaimAll() {
  AdManager::Instance()->ShowRewardEvent({this, &BoardSelectTalent::TakeShownCards}, "ClaimAll");
}

void BoardSelectTalent::TakeShownCards() {
  // The advert may end after the player has taken a card or left the board, and the run must not
  // gain more talents then.
  if (!Object().IsActive() || hasSelected()) return;
  for (TalentElement* card : elements) {
    if (!card->Object().IsActiveSelf()) continue;
    // Claimed before it is marked, since MarkChosen refreshes the summary from the talents held.
    card->ClaimAll();
    MarkChosen(*card);
    FlyIcon(*card);
  }
  // Called once after the loop, so that taking three cards heals the hero once, not three times.
  CloseDelay();
}

void BoardSelectTalent::CloseDelay() {
  if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) {
    // A percentage of full health: a value of 5 with a maxHp of 200 heals 10.
    const float percent = GeneralUpgradeValue(GeneralUpgradeID::healOnSelectTalent);
    hero->Get<Hero_Heal>()->Heal(hero->Get<Hero_Data>()->maxHp * percent / 100);
  }
  Run(IEClose());
}

Routine BoardSelectTalent::IEClose() {
  // Keeps the player from choosing again during the wait.
  canvasGroup->interactable = false;
  co_await RealSeconds(kCloseSeconds);
  canvasGroup->interactable = true;
  Dismiss();
}

void BoardSelectTalent::Close() {
  // Ends an IEClose that is still waiting, which would otherwise dismiss the board a second time.
  StopRoutines();
  canvasGroup->interactable = false;
  buttonSkip->SetActive(false);
  Dismiss();
}

void BoardSelectTalent::OnClose() {
  if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero())
    hero->Get<Hero_Immune>()->Immunity(kImmunitySeconds);
  // After leaving without a choice there is no last card, and back() needs one.
  if (hasSelected()) FlyIcon(*itemsSelected.back());
}

std::string BoardSelectTalent::Validate() const { return Count(elements) < kFewestCards ? "needs three cards" : ""; }

}  // namespace tf
