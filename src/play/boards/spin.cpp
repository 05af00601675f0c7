/*
 * Drives a wheel pointer frame by frame and lights the sectors it passes. Each step sets a whole
 * degree and raises onSpin, to which the sectors listen. A spin waits, speeds up, runs for
 * timeLife, goes on until it is about one braking distance short of the target, and brakes. A
 * finished spin and an early stop both end in Skip, which sets the exact target.
 */
#include "play/boards/spin.h"

#include "core/motion/quaternion2d.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"

namespace tf {
namespace {

constexpr float kWaitSeconds = 0.5F;
constexpr float kDegreesPerFrame = 20;
constexpr int kSpeedUpFrames = 50;
constexpr int kBrakeFrames = 200;
// Braking evenly to a stop covers as much as this many frames at full speed.
constexpr float kBrakingDistance = (kBrakeFrames - 1) / 2.0F;
constexpr float kSectorReach = 20;

// The second remainder is for negative angles: -30 stays -30 at first and then becomes 330, while
// 725 gives 5.
int WholeDegrees(float degrees) { return (ToInt(degrees) % 360 + 360) % 360; }

float Share(int frame, int frames) { return static_cast<float>(frame) / static_cast<float>(frames); }

}  // namespace

REGISTER(Spin, TalentWheelSector);

Routine Spin::IEAction(float target) {
  turning = true;
  angle = target;
  co_await RealSeconds(kWaitSeconds);

  const float step = kDegreesPerFrame * speed * static_cast<float>(direction);
  float at = pointer->LocalRotation();
  for (int frame = 1; frame <= kSpeedUpFrames; ++frame) co_await StepTo(at += step * Share(frame, kSpeedUpFrames));
  for (float time = 0; time < timeLife; time += Time::kRealDelta) co_await StepTo(at += step);

  const float brakeFrom = target - step * kBrakingDistance;
  while (std::abs(DeltaAngle(at, brakeFrom)) > 2 * std::abs(step)) co_await StepTo(at += step);
  // The loop stops within two steps of this angle, 40 degrees at speed 1. Closing that gap here
  // lets the 99.5 steps of braking end on the target itself.
  at = brakeFrom;
  for (int frame = kBrakeFrames - 1; frame >= 0; --frame) co_await StepTo(at += step * Share(frame, kBrakeFrames));
  Skip();
}

Wait Spin::StepTo(float degrees) {
  SetAngle(degrees);
  return NextFrame();
}

void Spin::Skip() {
  pointer->SetLocalRotation(angle);
  // Cleared before onSpin, so that a listener already sees the spin as over.
  turning = false;
  onSpin(angle);
  StopRoutines();
}

void Spin::SetAngle(float degrees) {
  const auto whole = static_cast<float>(WholeDegrees(degrees));
  pointer->SetLocalRotation(whole);
  onSpin(whole);
}

std::string Spin::Validate() const {
  return speed > 0 && std::abs(direction) == 1 ? "" : "speed must be above 0, and direction 1 or -1";
}

void TalentWheelSector::OnWake() {
  GetAngle();
  spin->onSpin.Add(this, &TalentWheelSector::OnSpin);
}

void TalentWheelSector::Setup(const TalentDatabase& record) {
  preview->sprite = record.icon;
  talentID = record.talentID;
}

void TalentWheelSector::GetAngle() {
  angle = Quaternion2D::FromToRotation(kUp, Object().LocalPosition());
  if (angle < 0) angle += 360;
}

void TalentWheelSector::OnSpin(float pointerAngle) {
  const bool isNear = std::abs(pointerAngle - angle) < kSectorReach;
  // This runs at every step of the pointer, so the sound is kept to the moment the sector lights
  // up.
  if (isNear && !activeObj->IsActiveSelf()) AudioManager::PlaySoundStatic("spin_rotate");
  Activate(isNear);
}

}  // namespace tf
