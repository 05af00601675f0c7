/*
 * Loads a recording into shared ownership, so that copies of a clip refer to one Sound, and logs a
 * failure instead of passing it on.
 */
#include "engine/audio/audio_clip.h"

#include "platform/log.h"
#include "platform/sound_output.h"

namespace tf {

AudioClip AudioClip::Load(const std::filesystem::path& file) {
  AudioClip clip;
  if (auto sound = Sound::Load(file)) {
    clip.sound = std::make_shared<Sound>(std::move(*sound));
  } else {
    Log::Error("{}: {}", file.string(), sound.failure().message);
  }
  return clip;
}

float AudioClip::length() const { return sound ? sound->seconds() : 0; }

}  // namespace tf
