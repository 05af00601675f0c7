/*
 * Changes scenes behind closing doors. LoadScene plays "Close", whose end calls Load; that sets a
 * flag in the global Curtain, which outlasts this component, and the next scene's manager finds
 * the flag in OnStart and plays "Open".
 */
#include "core/scenes/loading_manager.h"

#include "core/catalogue/game_setup.h"
#include "core/sound/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/check.h"
#include "engine/content/register.h"
#include "engine/content/scene_file.h"
#include "engine/scene/world.h"
#include "engine/scenes.h"
#include "engine/ui/text.h"

namespace tf {
namespace {

const NeededContent kNeeded[] = {NeededContent(SceneFile::PathOf(kMenuScene)),
                                 NeededContent(SceneFile::PathOf(kPlayScene))};

/// What one scene's curtain leaves for the next.
struct Curtain {
  std::string tip;
  bool closed = false;
};

}  // namespace

REGISTER(LoadingManager);

void LoadingManager::OnStart() {
  // The exchange clears the flag, so one load opens the doors once. A name already set means that
  // LoadScene ran before this start, and opening now would break into the closing.
  if (std::exchange(Global<Curtain>().closed, false) && sceneName.empty()) Play("Open");
}

void LoadingManager::LoadScene(std::string_view sceneName) {
  if (auto* adverts = World::Find<IBannerOwner>()) adverts->HideBanner();
  Global<Curtain>().tip.clear();
  Time::SetScale(1);
  Instance->sceneName = sceneName;
  Instance->blocker->SetActive(true);
  Instance->Play("Close");
  AudioManager::PlaySoundStatic("door_close");
  // An empty entry cross-fades the music to silence.
  AudioManager::PlayMusicStatic(AudioPackClip());
}

void LoadingManager::Reload() {
  if (sceneCurrent() == kMenuScene) GameSetup::Current().gameMode = GameMode::normal;
  LoadScene(sceneCurrent());
}

const std::string& LoadingManager::sceneCurrent() { return Scenes::Current(); }

void LoadingManager::Load() {
  // A scene loaded without passing here finds the flag false and plays no opening.
  Global<Curtain>().closed = true;
  Scenes::Load(sceneName);
}

void LoadingManager::Play(std::string_view state) {
  tipText->text = Global<Curtain>().tip;
  anim->Object().SetActive(true);
  anim->Play(state);
}

}  // namespace tf
