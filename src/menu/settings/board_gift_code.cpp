/*
 * Takes a typed code through a chain of callbacks: sign-in if needed, lookup, checks, recording
 * the player's id, and only then payment. Each refusal ends the chain with a translated notice.
 */
#include "menu/settings/board_gift_code.h"

#include "core/catalogue/game_settings.h"
#include "core/effects/effect_manager.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/math/parse_number.h"
#include "engine/settings.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

void Refuse(std::string_view key) { GameNotice::PushNotice(LanguageManager::GetText(key)); }

}  // namespace

REGISTER(BoardGiftCode);

std::string BoardGiftCode::id() { return ServiceManager::GetUser().id; }

void BoardGiftCode::GetCode() {
  const std::string& code = inputField->text();
  if (const std::string& testCode = Settings::Current().testCode; !testCode.empty()) {
    if (code == testCode) {
      GameSettings::SetValue(true, true, true);
      return LoadingManager::Reload();
    }
    if (code.find(testCode + "_") != std::string::npos) return;
  }
  // Sign-in gets GetCode itself as its callback, so the attempt starts over from the top and reads
  // the input field afresh.
  if (id().empty()) return GameService::SignInService({this, &BoardGiftCode::GetCode});
  GiftCodeAPI::Get(code, {this, &BoardGiftCode::OnCodeLoaded});
}

void BoardGiftCode::OnCodeLoaded(const std::optional<GiftCode>& giftCode) {
  if (!giftCode) return Refuse("gift_code_unknown");
  // Tested before the limit, so a player who has used a code that is now full is told that it was
  // received, not that it expired.
  if (giftCode->received.contains(id())) return Refuse("gift_code_received");
  // With a max of 100, the player who finds 99 ids passes and the one who finds 100 is refused.
  if (Count(giftCode->received) >= giftCode->max) return Refuse("gift_code_expired");
  // Copies the actions, because the reference to the gift code need not outlive this call, while
  // the answer may come later.
  const auto pay = [this, actions = giftCode->actions](bool recorded) {
    if (!recorded) return Refuse("gift_code_failed");
    HandleAction(actions);
  };
  GiftCodeAPI::InsertId(giftCode->codeId, id(), {this, pay});
}

void BoardGiftCode::HandleAction(const std::vector<GiftCode::Action>& actions) {
  for (const GiftCode::Action& action : actions) {
    const std::optional<int> amount = ParseNumber<int>(action.value);
    if (!amount) continue;
    if (action.key == "gold") {
      // The sum stops at the limit of int instead of overflowing.
      GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), *amount));
      EffectManager::GoldPop(&Object());
    } else if (action.key == "gem") {
      GameDatas::SetGem(SaturatedSum(GameDatas::Gem(), *amount));
      EffectManager::GemPop(&Object());
    }
  }
}

}  // namespace tf
