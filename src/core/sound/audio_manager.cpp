/*
 * Plays effects and music through two pools of sources, both under the one object that is kept
 * across scenes. Effects pass a gate that drops quick repeats of a key, and music changes by a
 * cross-fade. The `cleaning` routine, started at each scene load, fades the music out; PlayMusic
 * and IECrossFade both look at it, so that two fades do not fight over one source.
 */
#include "core/sound/audio_manager.h"

#include "core/save/save_prefs.h"
#include "core/scenes/persistent_service.h"
#include "engine/scene/world.h"
#include "engine/scenes.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kVolumeSoundKey = "VolumeSound";
constexpr std::string_view kVolumeMusicKey = "VolumeMusic";
constexpr int kRepeatGapFrames = Time::kFramesPerSecond / 10;
constexpr float kCleanVolumePerSecond = 0.3F;

}  // namespace

void AudioManager::CreateInstance() {
  if (!Instance) World::Create("AudioManager-System").Add<AudioManager>();
}

void AudioManager::OnWake() {
  if (!KeepFirstCopy(*this)) return;
  // Both parents hang under this object because AllSources finds the sources by searching its
  // children.
  soundPool.parent = &World::Create("SoundParent", &Object());
  musicPool.parent = &World::Create("MusicParent", &Object());
}

void AudioManager::OnStart() {
  Scenes::OnLoaded().Add(this, [] {
    Clean();
    UnLoop();
  });
}

// Sources stay in the pool once made, so it grows only when all of them are busy.
AudioSource& AudioManager::SourcePool::TakeFree() {
  const auto free = std::ranges::find_if(sources, &AudioSource::IsFree);
  return free != sources.end() ? **free : *sources.emplace_back(&parent->Add<AudioSource>());
}

void AudioManager::SourcePool::SetVolume(float volume) const {
  for (AudioSource* source : sources) source->SetVolume(volume);
}

bool AudioManager::AdmitKey(std::string_view keyName) {
  auto entry = soundsPlaying.find(keyName);
  if (entry == soundsPlaying.end()) entry = soundsPlaying.emplace(keyName, 0).first;
  // At 60 frames a second the gap is 6 frames: a key admitted at frame 100 is dropped up to 105
  // and admitted at 106. A dropped request does not lengthen the gap.
  if (Time::Frame() < entry->second) return false;
  entry->second = Time::Frame() + kRepeatGapFrames;
  return true;
}

Playback AudioManager::PlaySoundStatic(std::string_view keyName, bool overlap) {
  if (!Instance || (!overlap && !Instance->AdmitKey(keyName))) return {};
  return PlaySoundStatic(SoundBank::Find(keyName));
}

Playback AudioManager::PlaySoundStatic(const AudioPackClip& entry) {
  return Instance && entry ? Instance->PlaySound(entry.audioClip, entry.loop) : Playback();
}

Playback AudioManager::PlaySound(const AudioClip& clip, bool loop, float volumeScale) {
  AudioSource& source = soundPool.TakeFree();
  source.SetVolume(VolumeSound() * volumeScale);
  source.Play(clip, loop);
  return Playback(source);
}

void AudioManager::PlayMusicStatic(const AudioPackClip& entry) {
  if (Instance) Instance->PlayMusic(entry.audioClip, entry.loop);
}

void AudioManager::PlayMusicStatic(std::string_view keyName) {
  if (const AudioPackClip entry = SoundBank::Find(keyName)) {
    PlayMusicStatic(entry);
  } else {
    Log::Error("Not exist key {}", keyName);
  }
}

void AudioManager::PlayMusic(const AudioClip& clip, bool loop) {
  // The same piece goes on only while it is sounding and not being faded out; otherwise it starts
  // again. Asking for silence twice does nothing.
  if (music && music->clip() == clip && (!clip || (!music->IsFree() && !cleaning.IsRunning()))) return;
  // The cross-fade takes over, or the slow fade would go on to silence whatever its source plays next.
  cleaning.Stop();
  // If the old piece has ended, its source is free and may be the one handed out again. The
  // comparison below then passes null, so the fade does not silence the new piece.
  AudioSource* old = std::exchange(music, &musicPool.TakeFree());
  music->SetVolume(0);
  music->Play(clip, loop);
  Run(IECrossFade(old != music ? old : nullptr, music));
}

Routine AudioManager::IECrossFade(AudioSource* old, AudioSource* next) {
  const Playback falling = old ? Playback(*old) : Playback();
  const Playback rising(*next);
  for (float v = 0; v < 1;) {
    v = std::min(v + Time::kRealDelta, 1.0F);
    if (rising && next == music && !cleaning.IsRunning()) next->SetVolume(v * VolumeMusic());
    // The minimum keeps a piece that was cut off while rising from jumping up: at 0.3 with a saved
    // volume of 1, it stays at 0.3 until v passes 0.7.
    if (falling) old->SetVolume(std::min(old->volume(), (1 - v) * VolumeMusic()));
    co_await NextFrame();
  }
  falling.Stop();
}

void AudioManager::Clean() {
  if (!Instance) return;
  // Two fades at once would lower the volume twice as fast.
  Instance->cleaning.Stop();
  Instance->cleaning = Instance->Run(Instance->IEClean());
}

Routine AudioManager::IEClean() {
  if (music) {
    // At 0.3 a second, full volume takes about 3.3 seconds to reach silence.
    while (music->IsPlaying() && music->volume() > 0) {
      Log::Info("Clean music{}", music->volume());
      music->SetVolume(music->volume() - kCleanVolumePerSecond * Time::kRealDelta);
      co_await EndOfFrame();
    }
    music->Stop();
  }
  for (AudioSource* source : musicPool.sources) {
    if (!source->IsPlaying()) source->Stop();
  }
}

std::vector<AudioSource*> AudioManager::AllSources() {
  return Instance ? Instance->Object().GetAllInChildren<AudioSource>() : std::vector<AudioSource*>();
}

void AudioManager::UnLoop() {
  for (AudioSource* source : AllSources()) source->UnLoop();
}

void AudioManager::SetPaused(bool paused) {
  for (AudioSource* source : AllSources()) source->SetPaused(paused);
}

float AudioManager::VolumeSound() { return SavePrefs::GetFloat(kVolumeSoundKey, 1); }
float AudioManager::VolumeMusic() { return SavePrefs::GetFloat(kVolumeMusicKey, 1); }

void AudioManager::SetVolumeSound(float value) {
  SavePrefs::SetFloat(kVolumeSoundKey, value);
  if (Instance) Instance->soundPool.SetVolume(value);
}

void AudioManager::SetVolumeMusic(float value) {
  SavePrefs::SetFloat(kVolumeMusicKey, value);
  if (Instance) Instance->musicPool.SetVolume(value);
}

}  // namespace tf
