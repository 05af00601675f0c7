/*
 * Throws rings of saws for as long as the skill lasts. The routine has no end of its own: Perform
 * bounds it by the main skill time, and Throw arms and sends each saw.
 */
#include "play/heroes/sawber/sawber_skill.h"

#include "engine/content/register.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/saw_bumerang.h"
#include "play/weapons/burst.h"

namespace tf {
namespace {

constexpr float kVolleyGap = 0.5F;
constexpr float kThrowDistance = 5;
// Each ring is turned by this rate times one frame.
constexpr float kTurnDegreesPerSecond = 5 * kRadToDeg;

}  // namespace

void Sawber_Skill::Perform() { RestartFor(data->StatsAs<SawberData>().timeMainSkill, IEFire()); }

Routine Sawber_Skill::IEFire() {
  const int count = data->StatsAs<SawberData>().countSawMainSkill;
  for (float offset = 0;;) {
    // Added once for each ring, not for each frame of the gap: at 60 frames a second the next ring
    // is turned by about 4.8 degrees.
    offset += kTurnDegreesPerSecond * Time::Delta();
    // Spreads the saws evenly: four of them leave at 0, 90, 180 and 270 degrees plus the offset.
    for (int i = 0; i < count; ++i) Throw(offset + static_cast<float>(ShareOfCircle(i, count)));
    co_await Seconds(kVolleyGap);
  }
}

void Sawber_Skill::Throw(float degrees) {
  auto* saw = Arm<SawBumerang>(sawSource, Position(), damager(), layerTarget);
  if (saw) saw->Fire(Object(), Position() + Direction(degrees) * kThrowDistance);
}

REGISTER(Sawber_Skill);

}  // namespace tf
