/*
 * Moves the camera's object to the hero and slowly widens the view as the run's clock advances.
 * Both work in the late update, and the zoom takes the camera's size on waking as its base.
 */
#include "play/run/camera_rig.h"

#include "core/catalogue/game_setup.h"
#include "engine/content/register.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr int kFirstZoomingStage = 8;
constexpr float kWidestView = 1.2F;

}  // namespace

REGISTER(CameraFollow, CameraZoom);

void CameraFollow::OnLateUpdate() {
  // Without a hero the view stays where it was.
  if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) Object().SetPosition(hero->Position());
}

void CameraZoom::OnWake() {
  sizeRoot = cameraView->halfHeight;
  sizeMax = sizeRoot * kWidestView;
  // Below stage 8 the component turns itself off and the view keeps its size.
  SetEnabled(GameSetup::Current().stageSelected >= kFirstZoomingStage);
}

void CameraZoom::OnLateUpdate() {
  const float progress = GamePlay_Data::TimeSeconds() / GamePlay_SpawnEnemies::Instance->WaveDuration();
  // The clock moves in whole seconds, so the wanted size jumps; limiting the change to one unit a
  // second smooths it. Halfway through the wave the wanted size is 1.1 times the first.
  cameraView->halfHeight = MoveTowards(cameraView->halfHeight, Lerp(sizeRoot, sizeMax, progress), Time::Delta());
}

}  // namespace tf
