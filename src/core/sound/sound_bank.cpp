/*
 * Finds sounds by key, the key being the name of an .ogg file without its extension. The
 * constructor lists the effects and music folders into one table of paths, and Find loads a clip
 * when its key is first asked for. Content reaches the table through the two Read functions, which
 * report a bad key together with the place that names it. CheckSounds covers the rest: files that
 * do not load, and keys that stand only in code.
 */
#include "core/sound/sound_bank.h"

#include <span>

#include "engine/content/leaning.h"
#include "engine/content/read.h"
#include "engine/scene/global.h"
#include "engine/shipped_files.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/sound_output.h"

namespace tf {
namespace {

constexpr std::string_view kEffects = "audio/effects";
constexpr std::string_view kMusic = "audio/music";

// The sounds that code plays by their keys, with the events of a chest's opening, which code plays as sounds. Content
// names the others, and the check of content finds those.
constexpr std::string_view kMusicOfCode[] = {"menu_soundTrack", "game_soundTrack_boss"};
// Keep this list in step with the code that plays effects by key, such as "door_close" for the
// curtain. Find returns an empty entry for an unknown key without logging, so an effect left out
// here could lose its file and just fall silent.
constexpr std::string_view kEffectsOfCode[] = {"BABY BREATHING FIRE 4",
                                               "BABY ROAR 4",
                                               "Speed",
                                               "Sword Woosh 2",
                                               "WHOOSH_Miss_mono",
                                               "absorb",
                                               "beam_thin",
                                               "boss1_attack1",
                                               "boss1_attack2",
                                               "boss1_attack_thunder",
                                               "boss2_attack1.1",
                                               "boss2_attack1",
                                               "boss2_attack2",
                                               "boss3_attack1",
                                               "boss3_attack2",
                                               "boss3_attack3",
                                               "boss6_attack1",
                                               "boss6_attack2",
                                               "boss6_attack3",
                                               "boss7_attack1",
                                               "boss7_attack3",
                                               "boss8_attack1",
                                               "boss8_attack2",
                                               "boss8_attack3",
                                               "boss9_attack1",
                                               "boss9_attack2",
                                               "boss9_attack3_lan",
                                               "boss_warning",
                                               "chest_open",
                                               "chest_shake",
                                               "click_fail",
                                               "click_ui",
                                               "door_close",
                                               "electric_lightning_blast_01",
                                               "enemy_fuse",
                                               "explosive",
                                               "explosive_3",
                                               "gold",
                                               "gun_rifle_shot_01",
                                               "heal",
                                               "hero_hurt",
                                               "key_board",
                                               "laser_shoot",
                                               "lightning_shoots",
                                               "lose",
                                               "machine_shoots",
                                               "miniboss7_chet",
                                               "rank_down",
                                               "rank_up",
                                               "raphen_skill",
                                               "reset_skillPoint_hero",
                                               "saw_hit",
                                               "select_hero",
                                               "spin_rotate",
                                               "spin_summary",
                                               "star",
                                               "star_super",
                                               "strong_shoots",
                                               "upgrade_level_hero",
                                               "upgrade_skill_hero",
                                               "warning_direction_enemy",
                                               "weapon_axe",
                                               "weapon_magnetic",
                                               "weapon_saw",
                                               "win"};

// Works in two passes: the first loads each file that is present to find damaged ones, and the
// second looks for the files that code needs and that may be absent.
void CheckSounds() {
  for (const std::string_view folder : {kEffects, kMusic}) {
    if (!HasShippedFolder(folder)) continue;
    for (const auto& file : Files::List(Files::AssetDir() / folder, ".ogg")) {
      // Loading directly, and not through the bank, gives the reason for a failure, and the loop
      // goes on to the next file after logging it.
      auto sound = Sound::Load(file);
      if (!sound) Log::Error("{}/{}: {}", folder, file.filename().string(), sound.failure().message);
    }
  }
  const auto checkNeeded = [](std::string_view folder, std::span<const std::string_view> keys) {
    // With an error code, a folder that is missing gives false here instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(Files::AssetDir() / folder, error)) return;
    for (const std::string_view key : keys) {
      // Has looks up only the name, so a file that is present but damaged is left to the first
      // pass and not reported as missing.
      if (!SoundBank::Has(key)) Log::Error("{}/{}.ogg: missing", folder, key);
    }
  };
  checkNeeded(kMusic, kMusicOfCode);
  checkNeeded(kEffects, kEffectsOfCode);
}

// Nothing refers to this object by name; constructing it is what hands the check over.
const FilesCheck kCheck(&CheckSounds);

}  // namespace

// Turns a node into a key and tests that it can be played. A node without a value means no sound
// and is accepted as such. For the others the tests run from damaged to missing to unplayable, and
// each returns early, so one bad key gives one message.
void Read(const Node& node, SoundKey& value, const ReadContext& context) {
  value = node.IsNone() ? "" : ReadAs<std::string>(node, context);
  if (value.empty()) return;
  // The check names one that is damaged on its own, and loading it would only say so again.
  const Leaning& leaning = Global<Leaning>();
  for (const std::string_view folder : {kEffects, kMusic}) {
    // The folder is not part of the key, so both are tried: "star" is looked for as
    // audio/effects/star.ogg and then as audio/music/star.ogg.
    if (leaning.noting && leaning.IsDamaged(fmt::format("{}/{}.ogg", folder, value))) return;
  }
  // This loads the clip as well as testing it, so a sound that content names is already loaded
  // when it is first played.
  if (SoundBank::Find(value)) return;
  // Either folder may have held it.
  if (!SoundBank::Has(value)) return Log::Error("audio/*/{}.ogg: missing, named by {}:{}", value, node.file, node.line);
  // Reached when the key has a file but no usable clip came of it.
  node.Expected("the key of a sound that can be played");
}

// Going through SoundKey gives an entry the same checks and messages as a bare key. A key that
// fails them still yields an entry, an empty one.
void Read(const Node& node, AudioPackClip& value, const ReadContext& context) {
  value = SoundBank::Find(ReadAs<SoundKey>(node, context));
}

// The order matters for a name found in both folders: the effect is entered first and keeps the
// key. Effects play once and music loops.
SoundBank::SoundBank() {
  AddFolder(kEffects, false);
  AddFolder(kMusic, true);
}

void SoundBank::AddFolder(std::string_view folder, bool loop) {
  for (const auto& file : Files::List(Files::AssetDir() / folder, ".ogg")) {
    // Only the last extension is cut off, so "boss2_attack1.1.ogg" keeps its inner dot and gets
    // the key "boss2_attack1.1".
    const std::string key = file.stem().string();
    // A key that is already there is not replaced: emplace leaves the first entry as it is, and
    // the later file cannot be reached by key. Only the path and the loop setting are stored at
    // this point.
    if (!dictionaryAudioClip.emplace(key, Entry{file, {.loop = loop}}).second) Log::Error("Exist key {}", key);
  }
}

bool SoundBank::Has(std::string_view key) { return Global<SoundBank>().dictionaryAudioClip.contains(key); }

AudioPackClip SoundBank::Find(std::string_view key) {
  auto& entries = Global<SoundBank>().dictionaryAudioClip;
  const auto found = entries.find(key);
  if (found == entries.end()) return {};
  Entry& entry = found->second;
  // The loaded clip stays in the table for later calls. While the pack still reads as empty, as
  // after a failed load, each call tries the file again.
  if (!entry.pack) entry.pack.audioClip = AudioClip::Load(entry.file);
  return entry.pack;
}

}  // namespace tf
