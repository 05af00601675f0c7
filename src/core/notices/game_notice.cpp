/*
 * Looks up a popup in the scene and hands it a translated text, with callbacks where there is a
 * question. The shortage prompts for gold and gems first check for a shop board, and choose
 * between a question that leads there and a plain notice. The shop is looked up again when the
 * player accepts, so a null result is handled there too.
 */
#include "core/notices/game_notice.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/language/language_manager.h"
#include "core/notices/popups.h"
#include "core/util/text_utils.h"

namespace tf {
namespace {

constexpr const char* kShop = "BoardShop";

// Callers must check for null, as a scene may have no boards.
IShopBoard* OpenShop() { return Board_UIs::Instance ? Board_UIs::Instance->Open<IShopBoard>(kShop) : nullptr; }

// In a run there is no shop, and a button that would lead to one does nothing: the words alone are said there.
void PushShopPrompt(const std::string& text, void (*openShop)()) {
  if (Board_UIs::Instance && Board_UIs::Instance->GetBoard(kShop))
    return GameNotice::PushConfirm(text, {kNoOwner, openShop});
  GameNotice::PushNotice(text);
}

}  // namespace

void GameNotice::PushNotice(const std::string& text) {
  if (auto* popup = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")) popup->Show(text);
}

void GameNotice::PushConfirm(const std::string& text, Callback<> callback, Callback<> cancel) {
  // Without the popup neither callback runs, so a caller must not count on an answer.
  if (auto* popup = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")) {
    popup->Show(text, std::move(callback), std::move(cancel));
  }
}

void GameNotice::PushNoticeCommingSoon() { PushNotice(LanguageManager::GetText("coming_soon_describe")); }

void GameNotice::PushConfirmWatchAds(Callback<> callback) {
  PushConfirm(LanguageManager::GetText("notice_confirmWatchAds"), std::move(callback));
}

void GameNotice::PushNoticeNotEnoughGold() {
  PushShopPrompt(Format(LanguageManager::GetText("notice_notEnoughGold"), TextIcon::gold), OpenGoldShop);
}

void GameNotice::PushNoticeNotEnoughGem() {
  PushShopPrompt(Format(LanguageManager::GetText("notice_notEnoughGem"), TextIcon::gem), OpenGemShop);
}

void GameNotice::PushNoticeNotEnoughAncientCoin() {
  // Never offers the shop, whatever the scene holds.
  PushNotice(Format(LanguageManager::GetText("notice_notEnoughAncientCoin"), TextIcon::ancientCoin));
}

void GameNotice::OpenGoldShop() {
  if (IShopBoard* shop = OpenShop()) shop->GotoGold();
}

void GameNotice::OpenGemShop() {
  if (IShopBoard* shop = OpenShop()) shop->GotoGem();
}

}  // namespace tf
