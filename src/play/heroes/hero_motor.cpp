/*
 * Moves the hero each frame, on its own towards the map's centre or else after the joystick. The
 * wanted direction only turns the hull; the step itself follows the hull's up axis, is limited
 * first by the map and then by a closed boss barrier, and goes to the rigid body. A boost runs
 * beside this as a routine that changes the multiplier read by Speed().
 */
#include "play/heroes/hero_motor.h"

#include "core/catalogue/equipment_data.h"
#include "core/motion/quaternion2d.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "core/util/phase_input.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/heroes/hero_data.h"
#include "play/hud/joystick.h"
#include "play/run/boss_barrier.h"
#include "play/run/map.h"

namespace tf {
namespace {

constexpr float kCentreRadius = 0.5F;
constexpr int kVoiceChance = 40;
constexpr float kBoostFactor = 2;

}  // namespace

Vec2 Hero_Motor::direction() { return Joystick::Instance ? Joystick::Instance->direction() : Vec2(); }

float Hero_Motor::Speed() const {
  return speedMultiply * speed * (1 + EquipmentValues::current().percentageMovement / 100);
}

void Hero_Motor::OnStart() {
  // Without a map the bounds stay empty, and GetPosInBound returns positions unchanged.
  if (Map::Instance) bounds = Map::Instance->bounds();
  ShowTrail(false);
}

void Hero_Motor::OnUpdate() {
  if (moveToCenter) return DriveToCentre();
  SpeakOnTouch();
  MoveDirection(direction());
}

void Hero_Motor::DriveToCentre() {
  // The centre is the origin, so the length of the position is the distance left. Within half a
  // unit the flag clears, and the stick takes over on the next frame.
  moveToCenter = Length(Position()) > kCentreRadius;
  if (!moveToCenter) return;
  // Faced outright: a slow turner would circle the centre for ever.
  tankObj->SetLocalRotation(Quaternion2D::FromToRotation(kUp, -Position()));
  MoveDirection(Normalized(-Position()));
}

void Hero_Motor::SpeakOnTouch() const {
  if (!PhaseInput::IsTouchDown() || PhaseInput::IsPointerOverGameObject()) return;
  const std::vector<AudioPackClip>& voices = Get<Hero_Data>()->database->voices;
  if (CosmeticRandom::Range(0, 100) < kVoiceChance && GameDatas::IsVoice() && !voices.empty()) {
    AudioManager::PlaySoundStatic(CosmeticRandom::Pick(voices));
  }
}

void Hero_Motor::MoveDirection(Vec2 wanted) {
  directionCurrent = wanted;
  if (!isMoving()) return;
  // The step comes before the turn, so this frame still drives along the heading the hull had.
  rig->MovePosition(KeepOffBarrier(GetPosInBound(Position() + activateDirection() * Speed() * Time::Delta())));
  const float heading = Quaternion2D::FromToRotation(kUp, wanted);
  tankObj->SetLocalRotation(BlendRotation(tankObj->LocalRotation(), heading, speedRotate * Time::Delta()));
  directionObj->SetRotation(tankObj->LocalRotation());
}

Vec2 Hero_Motor::GetPosInBound(Vec2 pos) const {
  return bounds ? glm::max(glm::min(pos, bounds->max - extents), bounds->min + extents) : pos;
}

// The barrier's sides stop the hero's collider, which is narrower than the hull, so the hull would seem to sink into
// them. A hero outside the box is left to them.
Vec2 Hero_Motor::KeepOffBarrier(Vec2 pos) const {
  const BossBarrier* closing = BossBarrier::Instance;
  if (!closing || !closing->barrier->IsActive()) return pos;
  const BossBarrierData box = closing->data();
  const Vec2 half = Vec2(box.width, box.height) / 2.0F;
  const Vec2 offset = Position() - box.position;
  if (std::abs(offset.x) > half.x || std::abs(offset.y) > half.y) return pos;
  // A box 10 wide leaves a reach of 5 - 0.8 = 4.2 to each side. The floor of zero matters for a
  // box narrower than the hull: a negative reach would turn the clamp's limits round, whereas zero
  // holds the hero on the box's middle line.
  const Vec2 reach = glm::max(half - hullRadius, Vec2());
  return box.position + glm::clamp(pos - box.position, -reach, reach);
}

void Hero_Motor::SpeedUp(float time) {
  timerSpeedUp += time;
  // The old routine must stop first, or two would change the multiplier and count down the same
  // timer. The new one climbs on from the multiplier already reached, so a boost renewed at full
  // speed has no second ramp.
  StopRoutines();
  Run(IESpeedUp());
}

Routine Hero_Motor::IESpeedUp() {
  ShowTrail(true);
  // Gains one per second, so the ramp from 1 to 2 takes about a second.
  while (speedMultiply < kBoostFactor) {
    speedMultiply += Time::Delta();
    co_await NextFrame();
  }
  while (timerSpeedUp > 0) {
    co_await Seconds(1);
    timerSpeedUp -= 1;
  }
  while (speedMultiply > 1) {
    speedMultiply -= Time::Delta();
    co_await NextFrame();
  }
  ShowTrail(false);
}

void Hero_Motor::ShowTrail(bool shown) const {
  if (speedTrail) speedTrail->SetActive(shown);
}

REGISTER(Hero_Motor);

}  // namespace tf
