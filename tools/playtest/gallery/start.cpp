/*
 * Photographs the title screen, then the curtain shortly after Continue is tapped.
 */
#include "playtest/scenario.h"

namespace tf {

SCENARIO("start/title") {
  game.Start();
  game.StepSeconds(1);
  game.Shoot();
  game.Tap("Title/Continue");
  game.StepSeconds(0.25F);
  game.Shoot("curtain");
}

}  // namespace tf
