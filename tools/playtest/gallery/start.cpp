#include "playtest/scenario.h"

namespace tf {

SCENARIO("start/title") {
  game.Start();
  game.StepSeconds(1);
  game.Shoot();
}

}  // namespace tf
