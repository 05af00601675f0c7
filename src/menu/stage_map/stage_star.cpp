/*
 * Shows the first stars of a row, at once or with the last one held back for a flourish.
 */
#include "menu/stage_map/stage_star.h"

#include "core/sound/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(StageStar);

void StageStar::Setup(int star) {
  for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(i < star);
}

Routine StageStar::IEStarUp(int star) {
  constexpr float kPauseSeconds = 2;
  Setup(star - 1);
  co_await RealSeconds(kPauseSeconds);
  // The last star is found at index star - 1, which must lie within the row.
  if (star < 1 || star > Count(stars)) co_return;
  Setup(star);
  stars[star - 1]->Get<Animator>()->Restart("poc");
  AudioManager::PlaySoundStatic("star");
}

}  // namespace tf
