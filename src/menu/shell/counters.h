#pragma once

#include "core/events/event_id.h"
#include "engine/scene/component.h"

namespace tf {

/// Keeps the text on its object showing one of the player's balances.
class CurrencyCounter : public Component {
 public:
  void Setup();

 protected:
  CurrencyCounter(int (*balance)(), EventID changed) : balance(balance), changed(changed) {}

 private:
  void OnStart() override;

  int (*balance)();
  EventID changed;
};

class Gold : public CurrencyCounter {
 public:
  Gold();

  DESCRIBE(Gold, Component)
};

/// While it shows in test mode, the up arrow is a test key that gives gold.
class Gem : public CurrencyCounter {
 public:
  Gem();

 private:
  void OnUpdate() override;

  DESCRIBE(Gem, Component)
};

class AncientCoin : public CurrencyCounter {
 public:
  AncientCoin();

  /// Tells the player where the coins come from.
  void ShowInfo();

  DESCRIBE(AncientCoin, Component, ShowInfo)
};

}  // namespace tf
