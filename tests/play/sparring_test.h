#pragma once

#include "playtest/sparring.h"
#include "support/play_test.h"

namespace tf {

/// The play scene with a hero who does not shoot and cannot fall, and a list of the hits that it takes.
class SparringTest : public PlayTest {
 protected:
  void StartSparring(const GameSetup& setup = {.stageSelected = 2}) {
    // The harder levels would open with a board.
    StartRun({.stageSelected = setup.stageSelected});
    GameSetup::Current() = setup;
    Base_Data& data = MakeHeroASparringPartner(*this);
    data.onHpChanged.Add(kNoOwner, [this, before = data.hpCurrent()](float hp, float) mutable {
      if (hp < before) wounds.push_back(before - hp);
      before = hp;
    });
  }

  static void Kill(SceneObject& fighter) { fighter.Get<IDamageable>()->TakeDamage({fighter.Get<Base_Data>()->maxHp}); }

  template <class T>
  static int CountOf() {
    return Count(World::FindAll<T>());
  }

  bool WaitForWound(float damage, float seconds) {
    const auto matches = [damage](float wound) { return std::abs(wound - damage) < 0.2F; };
    return WaitUntil(
        fmt::format("a hit of {}", damage), [&] { return std::ranges::any_of(wounds, matches); },
        RoundToInt(seconds * Time::kFramesPerSecond));
  }

  std::vector<float> wounds;
};

}  // namespace tf
