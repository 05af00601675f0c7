#include "core/sound/sound_bank.h"

#include "engine/content/read.h"
#include "engine/scene/global.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {

void Read(const Node& node, SoundKey& value, const ReadContext& context) {
  value = node.IsNone() ? "" : ReadAs<std::string>(node, context);
  if (!value.empty() && !SoundBank::Find(value)) node.Expected("the key of a sound in audio/effects or audio/music");
}

void Read(const Node& node, AudioPackClip& value, const ReadContext& context) {
  value = SoundBank::Find(ReadAs<SoundKey>(node, context));
}

SoundBank::SoundBank() {
  AddFolder("audio/effects", false);
  AddFolder("audio/music", true);
}

void SoundBank::AddFolder(std::string_view folder, bool loop) {
  for (const auto& file : Files::List(Files::AssetDir() / folder, ".ogg")) {
    const std::string key = file.stem().string();
    if (!dictionaryAudioClip.emplace(key, Entry{file, {.loop = loop}}).second) Log::Error("Exist key {}", key);
  }
}

AudioPackClip SoundBank::Find(std::string_view key) {
  auto& entries = Global<SoundBank>().dictionaryAudioClip;
  const auto found = entries.find(key);
  if (found == entries.end()) return {};
  Entry& entry = found->second;
  if (!entry.pack) entry.pack.audioClip = AudioClip::Load(entry.file);
  return entry.pack;
}

}  // namespace tf
