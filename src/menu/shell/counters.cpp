/*
 * Writes a balance as text at the start and again after each change event. The subclasses supply
 * only the function that reads the balance and the event to listen for, so a new currency needs no
 * display code of its own.
 */
#include "menu/shell/counters.h"

#include "core/catalogue/game_settings.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/ui/format.h"
#include "engine/ui/text.h"
#include "platform/input.h"

namespace tf {
namespace {

constexpr int kTestKeyGold = 1000;
// Used only in the text of ShowInfo's notice; changing it here changes no reward.
constexpr int kBossCoinPercentage = 30;

}  // namespace

REGISTER(Gold, Gem, AncientCoin);

void CurrencyCounter::Setup() { Get<Text>()->text = std::to_string(balance()); }

void CurrencyCounter::OnStart() {
  Setup();
  EventDispatcher::AddEvent(changed, this, &CurrencyCounter::Setup);
}

Gold::Gold() : CurrencyCounter(GameDatas::Gold, EventID::GoldChanged) {}

Gem::Gem() : CurrencyCounter(GameDatas::Gem, EventID::GemChanged) {}

void Gem::OnUpdate() {
  if (!GameSettings::TestButton() || !Input::IsKeyPressed(Key::upArrow)) return;
  // A balance of 250 becomes 1250, and one near the limit of int stops there instead of wrapping
  // round to a negative number.
  GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), kTestKeyGold));
}

AncientCoin::AncientCoin() : CurrencyCounter(GameDatas::AncientCoin, EventID::AncientCoinChanged) {}

void AncientCoin::ShowInfo() {
  GameNotice::PushNotice(Format(LanguageManager::GetText("notice_ancientCoin"),
                                GameExtension::ToColor(kBossCoinPercentage, TextColor::percentageColor),
                                TextIcon::ancientCoin));
}

}  // namespace tf
