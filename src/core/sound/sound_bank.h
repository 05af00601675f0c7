#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace tf {

struct Node;
struct ReadContext;

/// A sound's key in a field that content fills. The loader checks that the bank has it; it may be empty.
struct SoundKey : std::string {
  using std::string::string;
  SoundKey(std::string key) : std::string(std::move(key)) {}
};

/// An entry of the sound bank, or none. Content writes it as its key.
struct AudioPackClip {
  AudioClip audioClip;
  bool loop = false;

  explicit operator bool() const { return static_cast<bool>(audioClip); }
};

void Read(const Node& node, SoundKey& value, const ReadContext& context);
void Read(const Node& node, AudioPackClip& value, const ReadContext& context);

/// The files of audio/effects, which play once, and of audio/music, which loop, each under its name.
class SoundBank {
 public:
  SoundBank();

  /// Whether the bank has a file for the key, whole or not.
  static bool Has(std::string_view key);
  /// None for a key that the bank lacks, or whose file is damaged.
  static AudioPackClip Find(std::string_view key);

 private:
  struct Entry {
    std::filesystem::path file;
    AudioPackClip pack;
  };

  void AddFolder(std::string_view folder, bool loop);

  std::map<std::string, Entry, std::less<>> dictionaryAudioClip;
};

}  // namespace tf
