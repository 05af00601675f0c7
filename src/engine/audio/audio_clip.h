#pragma once

#include <filesystem>
#include <memory>

namespace tf {

class Sound;

/// A cheap handle to a recording, or to none. Its length is known without decoding it.
class AudioClip {
 public:
  AudioClip() = default;

  /// A file that is no Ogg Vorbis logs an error and gives the empty handle.
  static AudioClip Load(const std::filesystem::path& file);

  explicit operator bool() const { return sound != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// Seconds; 0 for none.
  float length() const;

 private:
  friend class AudioSource;

  std::shared_ptr<Sound> sound;
};

}  // namespace tf
