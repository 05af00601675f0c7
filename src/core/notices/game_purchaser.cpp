/*
 * Each spender passes its currency's three functions to one shared routine, which checks the
 * balance, takes the price and then runs the callback.
 */
#include "core/notices/game_purchaser.h"

#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"

namespace tf {
namespace {

struct Currency {
  int (*balance)();
  void (*setBalance)(int);
  void (*refuse)();
};

void Spend(Currency currency, int amount, const Callback<>& callback) {
  const int balance = currency.balance();
  // A balance equal to the price is enough: 50 gold pays 50 and leaves 0.
  if (balance < amount) return currency.refuse();
  // Stored before the callback runs, so that the purchase starts from the reduced balance.
  currency.setBalance(balance - amount);
  callback();
}

}  // namespace

void GamePurchaser::UseGold(int amount, const Callback<>& callback) {
  Spend({GameDatas::Gold, GameDatas::SetGold, GameNotice::PushNoticeNotEnoughGold}, amount, callback);
}

void GamePurchaser::UseGem(int amount, const Callback<>& callback) {
  Spend({GameDatas::Gem, GameDatas::SetGem, GameNotice::PushNoticeNotEnoughGem}, amount, callback);
}

void GamePurchaser::UseAncientCoin(int amount, const Callback<>& callback) {
  Spend({GameDatas::AncientCoin, GameDatas::SetAncientCoin, GameNotice::PushNoticeNotEnoughAncientCoin}, amount,
        callback);
}

}  // namespace tf
