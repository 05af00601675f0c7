#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace tf {

/// Notices and questions, shown in the scene's popups. A scene without the popup shows nothing.
namespace GameNotice {

void PushNotice(const std::string& text);
void PushConfirm(const std::string& text, Callback<> callback, Callback<> cancel = {});

void PushNoticeCommingSoon();
void PushConfirmWatchAds(Callback<> callback);

/// These two offer the shop where the scene has one, and are a plain notice elsewhere.
void PushNoticeNotEnoughGold();
void PushNoticeNotEnoughGem();
void PushNoticeNotEnoughAncientCoin();

void OpenGoldShop();
void OpenGemShop();

}  // namespace GameNotice

}  // namespace tf
