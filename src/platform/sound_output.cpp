#include "platform/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr int kSampleRate = 48000;
// The Ogg decoder hands out 16-bit samples, so wider ones would only double what each sound holds while it plays:
// 15 MB for a piece of music of 80 s, rather than 30. The mix is the same but where the sounds together pass full
// scale: that is then clipped as each sound is added, rather than once at the end.
constexpr Uint16 kSampleFormat = AUDIO_S16SYS;
constexpr int kBufferSamples = 1024;
constexpr int kMusicChannels = 8;
constexpr int kEffectChannels = 32;
constexpr int kMusicGroup = 1;
constexpr int kEffectGroup = 2;
constexpr float kShortestMusicSeconds = 10;

bool deviceOpen = false;
bool deviceSuspended = false;
/// A channel whose sound has ended is handed on, so a voice asks here whether it is still its own.
std::array<const Voice*, kMusicChannels + kEffectChannels> channelHolders{};
std::vector<Voice*> waitingVoices;

/// The file was whole when its length was read; if it is damaged now, the sound goes unheard.
Mix_Chunk* DecodeFile(const std::filesystem::path& file) {
  const auto bytes = Files::Read(file, FileKind::sound);
  if (!bytes) return nullptr;
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

}  // namespace

struct Sound::Samples {
  ~Samples() { Mix_FreeChunk(chunk.get()); }

  std::shared_future<Mix_Chunk*> chunk;
};

SoundOutput::SoundOutput() {
  deviceOpen =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, kSampleFormat, 2, kBufferSamples) == 0;
  if (!deviceOpen) {
    Log::Warning("playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  Mix_GroupChannels(0, kMusicChannels - 1, kMusicGroup);
  Mix_GroupChannels(kMusicChannels, kMusicChannels + kEffectChannels - 1, kEffectGroup);
}

SoundOutput::~SoundOutput() {
  if (std::exchange(deviceOpen, false)) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Update() {
  if (!deviceSuspended) std::erase_if(waitingVoices, [](Voice* voice) { return voice->TryStart(); });
}

void SoundOutput::SetSuspended(bool suspended) {
  deviceSuspended = suspended;
  for (const Voice* voice : channelHolders) {
    if (voice) voice->ApplyPause();
  }
}

Result<Sound> Sound::Load(const std::filesystem::path& file) {
  auto opened = Files::Open(file, FileKind::sound);
  if (!opened) return opened.failure();
  OggVorbis_File vorbis;
  if (ov_open(opened->stream.get(), &vorbis, nullptr, 0) != 0) return Failure{"not an Ogg Vorbis sound"};
  // From here the decoder closes the file.
  std::ignore = opened->stream.release();
  Sound sound;
  sound.file = file;
  sound.length = static_cast<float>(ov_time_total(&vorbis, -1));
  ov_clear(&vorbis);
  return sound;
}

bool Sound::IsMusic() const { return length >= kShortestMusicSeconds; }

std::shared_ptr<Sound::Samples> Sound::Decode() {
  if (auto samples = inUse.lock()) return samples;
  auto samples = std::make_shared<Samples>();
  samples->chunk =
      std::async(IsMusic() ? std::launch::async : std::launch::deferred, [file = file] { return DecodeFile(file); });
  inUse = samples;
  if (!IsMusic()) kept = samples;
  return samples;
}

Voice::Voice(Sound& sound, bool loop, float volume) : music(sound.IsMusic()), loop(loop), volume(volume) {
  if (!deviceOpen) return;
  samples = sound.Decode();
  if (!TryStart()) waitingVoices.push_back(this);
}

Voice::~Voice() {
  std::erase(waitingVoices, this);
  if (!HoldsChannel()) return;
  Mix_HaltChannel(channel);
  channelHolders[channel] = nullptr;
}

void Voice::SetVolume(float value) {
  volume = value;
  if (HoldsChannel()) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Voice::SetPaused(bool value) {
  paused = value;
  ApplyPause();
}

bool Voice::TryStart() {
  if (samples->chunk.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
  channel = Mix_GroupAvailable(music ? kMusicGroup : kEffectGroup);
  if (channel < 0 && music) channel = Mix_GroupOldest(kMusicGroup);
  if (channel < 0) return true;
  channelHolders[channel] = this;
  SetVolume(volume);
  Mix_PlayChannel(channel, samples->chunk.get(), loop ? -1 : 0);
  ApplyPause();
  return true;
}

bool Voice::HoldsChannel() const { return channel >= 0 && channelHolders[channel] == this; }

void Voice::ApplyPause() const {
  if (!HoldsChannel()) return;
  if (paused || deviceSuspended) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

}  // namespace tf
