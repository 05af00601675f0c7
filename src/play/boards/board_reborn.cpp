/*
 * Runs the board on which a fallen player picks a hero and gets another life. Setup builds the
 * roster and selects the hero who fell; a selection is stored in item, which the price, the
 * preview and the revival then read. The gem, advert and free routes all end in RebornAction,
 * which raises the counters, revives and changes the hero, and closes the board.
 */
#include "play/boards/board_reborn.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "core/widgets/game_object_renderer.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/adverts/ad_manager.h"
#include "online/analytics/game_analytics.h"
#include "play/heroes/hero_immune.h"
#include "play/heroes/hero_reborn.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

// Indexed by the hero's count in countReborns. Past the end the last price holds: 100, 250, 500,
// 1000, 1000.
constexpr std::array kPrices{100, 250, 500, 1000};
constexpr int kFreeRevivals = 2;
constexpr float kImmunitySeconds = 5;

}  // namespace

REGISTER(HeroRebornItem, BoardReborn);

void HeroRebornItem::Setup(const HeroDatabase& record) {
  database = &record;
  icon->sprite = record.icon;
  lockObj->SetActive(!record.unlocked());
  Select(false);
}

void HeroRebornItem::Select() { GetInParents<BoardReborn>()->SelectHero(*this); }

// The hero chosen for the run starts one step up, at 250 gems; the others have no count yet and
// start at 100.
void BoardReborn::OnWake() { countReborns[GameSetup::Current().heroSelected()] = 1; }

void BoardReborn::GenerateHeroes() {
  heroStruct.Clear();
  // Forgotten along with the old entries, so that SelectHero does not try to deselect one of them.
  item = nullptr;
  for (const HeroDatabase* record : ResourcesData::GetHeroDatabases()) {
    auto* entry = heroStruct.Generate<HeroRebornItem>();
    if (!entry) continue;
    entry->Setup(*record);
    if (record->heroID == PlayedHero()) SelectHero(*entry);
  }
}

void BoardReborn::SelectHero(HeroRebornItem& entry) {
  // The hero who fell is always a choice, so that the board never stands without one.
  if (!entry.database->unlocked() && entry.database->heroID != PlayedHero()) {
    return GameNotice::PushNotice(LanguageManager::GetText("notice_require_unlock_hero"));
  }
  if (item) item->Select(false);
  item = &entry;
  item->Select(true);
  SetupUI();
}

// Needs a selected entry. A hero without a count is added to the map at 0.
int BoardReborn::price() { return kPrices[std::min(countReborns[item->database->heroID], Count(kPrices) - 1)]; }

void BoardReborn::SetupUI() {
  // Revivals for gems or adverts raise this saved count as well, so they too use up the free ones.
  buttonFree->SetActive(GameDatas::CountReborn() < kFreeRevivals);
  buttonWatchAds->SetActive(true);
  // Counts the revivals that this run allows; the free ones are a matter of the whole save.
  countRebornText->text = Format("{2} {0}/{1}", GamePlay_Data::CountReborn() + 1, GamePlay_Data::kRevivalsPerRun,
                                 LanguageManager::GetText("reborn"));
  priceText->text = Format("{0} {1}", TextIcon::gem, price());
  ren->SetPrefabs(item->database->preview);
}

void BoardReborn::Reborn() { GamePurchaser::UseGem(price(), {this, &BoardReborn::RebornAction}); }

void BoardReborn::RebornByAds() {
  const auto revive = [this] {
    RebornAction();
    GameAnalytics::LogEventWatchVideo("reborn_hero");
  };
  AdManager::Instance()->ShowRewardEvent({this, revive}, "AdsRewardItem");
}

void BoardReborn::RebornAction() {
  // An advert or a purchase may answer after the board has closed, and then nothing must be
  // counted or revived.
  if (!Object().IsActive()) return;
  const HeroID heroID = item->database->heroID;
  GameDatas::SetCountReborn(SaturatedSum(GameDatas::CountReborn(), 1));
  GamePlay_Data::SetCountReborn(GamePlay_Data::CountReborn() + 1);
  ++countReborns[heroID];
  GamePlay_LoadCharacter::CurrentHero()->Get<Hero_Reborn>()->Reborn();
  GamePlay_LoadCharacter::Instance->ChangeHero(heroID);
  // CurrentHero is asked again, because ChangeHero may have put another object in place.
  if (auto* immune = GamePlay_LoadCharacter::CurrentHero()->Get<Hero_Immune>()) immune->Immunity(kImmunitySeconds);
  Dismiss();
}

void BoardReborn::CancelReborn() { GamePlay_Controller::Instance->EndGame(false); }

}  // namespace tf
