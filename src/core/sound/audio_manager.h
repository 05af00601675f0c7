#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_bank.h"
#include "engine/audio/audio_source.h"

namespace tf {

/// The sound service: effects and music at their saved volumes, on real time. It outlives scenes, and fades the music
/// out when one loads. Without an instance nothing plays, but the volumes are still saved.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  /// Start-up hook.
  static void CreateInstance();

  /// Unless `overlap`, drops a key that was asked for within the last tenth of a second. An empty or unknown key plays
  /// nothing.
  static Playback PlaySoundStatic(std::string_view keyName, bool overlap = false);
  static Playback PlaySoundStatic(const AudioPackClip& entry);
  Playback PlaySound(const AudioClip& clip, bool loop, float volumeScale = 1);

  /// Cross-fades over a second; to silence, when given no entry. The piece that is already playing just goes on.
  static void PlayMusicStatic(const AudioPackClip& entry);
  static void PlayMusicStatic(std::string_view keyName);
  void PlayMusic(const AudioClip& clip, bool loop);
  /// The source of the music started last, if any.
  static AudioSource* currentMusic() { return Instance ? Instance->music.Get() : nullptr; }

  /// Fades the music out slowly and stops it.
  static void Clean();
  static void UnLoop();
  static void Pause() { SetPaused(true); }
  static void UnPause() { SetPaused(false); }

  static float VolumeSound();
  static float VolumeMusic();
  static void SetVolumeSound(float value);
  static void SetVolumeMusic(float value);

 private:
  /// Sources on one object, grown on demand.
  struct SourcePool {
    Ref<SceneObject> parent;
    std::vector<AudioSource*> sources;

    AudioSource& TakeFree();
    void SetVolume(float volume) const;
  };

  void OnWake() override;
  void OnStart() override;

  static void SetPaused(bool paused);
  static std::vector<AudioSource*> AllSources();
  bool AdmitKey(std::string_view keyName);
  Routine IECrossFade(AudioSource* old, AudioSource* next);
  Routine IEClean();

  SourcePool soundPool;
  SourcePool musicPool;
  Ref<AudioSource> music;
  RoutineHandle cleaning;
  /// The frame until which each key is dropped.
  std::map<std::string, int64_t, std::less<>> soundsPlaying;
};

}  // namespace tf
