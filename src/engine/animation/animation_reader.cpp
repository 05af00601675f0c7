/*
 * Turns the nodes of a written animation into tracks, events and a length. ReadAnimation walks the
 * map, and an entry that is neither a known key nor the caller's goes to ReadTracks, which splits
 * its key into targets and a property. One entry can yield several tracks, as ReadDestinations
 * gives two channels for `scale` and three for `color`, and ReadCurve builds a curve for each from
 * the same keys. Keys without a time get one only after all keys of the curve are read.
 */
#include "engine/animation/animation_reader.h"

#include <array>
#include <ranges>

#include "engine/content/read.h"

namespace tf {
namespace {

// Lies outside the 0 to 1 that ReadProgress returns, so it can't be mistaken for a written time.
constexpr float kUntimed = -1;

/// The long form of a track. A list or a number alone is its `keys`.
struct TrackFields {
  std::vector<std::string> keys;
  std::optional<Ease> ease;
  float wave = 0;
  float cycles = 1;
  float phase = 0;
  float stagger = 0;
  float twin = 0;

  DESCRIBE_FIELDS(TrackFields, keys, ease, wave, cycles, phase, stagger, twin)
};

/// A channel, and the part of a colour that it takes when the keys are colours.
struct Destination {
  Channel channel;
  // Null when the keys are plain numbers.
  float Color::* part = nullptr;
};

std::vector<Destination> ReadDestinations(const Node& property) {
  if (property.text == "scale") return {{Channel::scaleX}, {Channel::scaleY}};
  if (property.text == "color") {
    return {{Channel::red, &Color::r}, {Channel::green, &Color::g}, {Channel::blue, &Color::b}};
  }
  return {{ReadAs<Channel>(property)}};
}

float ReadProgress(const Node& node) {
  const auto progress = ReadAs<float>(node);
  if (progress != Clamp01(progress)) node.Expected("a share of the length, from 0 to 1");
  // A progress out of range is reported and then clamped, so later code can rely on 0 to 1.
  return Clamp01(progress);
}

// "value", "value @progress", "value ease" or "value @progress ease".
Curve::Key ReadKey(const Node& node, Ease ease, float Color::* part) {
  Curve::Key key{kUntimed, 0, ease};
  const std::vector<std::string> words = SplitWords(node.text);
  const Node value = node.WithText(words.empty() ? "" : words.front());
  key.value = part ? ReadAs<Color>(value).*part : ReadAs<float>(value);
  for (const std::string& word : words | std::views::drop(1)) {
    if (word.starts_with('@')) {
      key.progress = ReadProgress(node.WithText(word.substr(1)));
    } else {
      key.ease = ReadAs<Ease>(node.WithText(word));
    }
  }
  return key;
}

// Keys without a time share the room between their timed neighbours, or the ends.
void SpreadEvenly(std::vector<Curve::Key>& keys) {
  // A lone untimed key lands at 0. Timing the last key also gives the search below a sure end.
  if (keys.front().progress == kUntimed) keys.front().progress = 0;
  if (keys.back().progress == kUntimed) keys.back().progress = 1;
  for (int i = 1; i < Count(keys); ++i) {
    int timed = i;
    while (keys[timed].progress == kUntimed) ++timed;
    // Each key steps from the one before, which is timed by now. With four keys and only the ends
    // timed, the second moves 1/3 of the way from 0 to 1, and the third 1/2 of the way from 1/3 to
    // 1, which is 2/3.
    if (timed > i) keys[i].progress = Lerp(keys[i - 1].progress, keys[timed].progress, 1.0F / (timed - i + 1));
  }
}

Curve ReadCurve(const Node& node, const TrackFields& fields, Ease ease, Destination destination) {
  Curve curve{.amplitude = fields.wave, .cycles = fields.cycles, .phase = fields.phase};
  for (const std::string& key : fields.keys) curve.keys.push_back(ReadKey(node.WithText(key), ease, destination.part));
  if (curve.keys.empty()) {
    const bool isScale = destination.channel == Channel::scaleX || destination.channel == Channel::scaleY;
    // An entry may give only a wave, which then swings around a value that changes nothing: 1 for
    // scales, which multiply, and 0 otherwise. SpreadEvenly also needs at least one key.
    curve.keys.push_back({0, isScale ? 1.0F : 0.0F});
  }
  SpreadEvenly(curve.keys);
  if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::progress)) node.Fault("expected keys in order of time");
  return curve;
}

// The entry's key is "property" or "target target.property".
void ReadTracks(const Node& entry, Ease usualEase, std::vector<Animation::Track>& tracks) {
  TrackFields fields;
  if (entry.IsMap()) {
    Read(entry, fields, {});
  } else {
    Read(entry, fields.keys, {});
  }
  const size_t dot = entry.key.rfind('.');
  const std::vector<std::string> targets = SplitWords(dot == std::string::npos ? "" : entry.key.substr(0, dot));
  // Without a dot, `dot + 1` wraps round to 0 and the whole key is the property.
  for (const Destination destination : ReadDestinations(entry.WithText(entry.key.substr(dot + 1)))) {
    // Channels from `active` on are switches without values in between, so this relies on their
    // place at the end of Channel. An ease written on a single key still overrides the one chosen
    // here.
    const Ease ease = destination.channel >= Channel::active ? Ease::step : fields.ease.value_or(usualEase);
    tracks.push_back({targets, destination.channel, ReadCurve(entry, fields, ease, destination), fields.stagger,
                      fields.twin, &entry});
  }
}

std::vector<Animation::Cue> ReadEvents(const Node& node, Cues cues) {
  std::vector<Animation::Cue> events;
  if (node.IsMap()) {
    for (const Node& entry : node.items) {
      Animation::Cue& cue = events.emplace_back(ReadProgress(entry.WithText(entry.key)));
      cues == Cues::names ? Read(entry, cue.name, {}) : Read(entry, cue.calls, {});
    }
  } else if (cues == Cues::names) {
    for (const Node* item : node.AsList()) events.emplace_back(ReadProgress(*item));
  } else {
    node.Expected("a map from times to operations");
  }
  // Playhead takes events by index and needs them in order of progress. Being stable, the sort
  // keeps events of equal time as they were written.
  std::ranges::stable_sort(events, {}, &Animation::Cue::progress);
  return events;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (const auto word : std::views::split(text, ' ')) {
    // Several spaces in a row split into empty stretches, which are dropped.
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

Animation ReadAnimation(const Node& node, Cues cues, std::initializer_list<std::string_view> otherKeys) {
  Animation animation{.name = node.key};
  if (!node.IsMap()) {
    node.Expected("an animation");
    return animation;
  }
  // Looked up ahead of the loop, so that it applies to every track wherever it stands in the map.
  const Node* ease = node.Find("ease");
  for (const Node& entry : node.items) {
    if (&entry == ease || std::ranges::find(otherKeys, entry.key) != otherKeys.end()) continue;
    if (entry.key == "length") {
      animation.length = std::max(ReadAs<float>(entry), Playhead::kShortestLength);
      if (ReadAs<float>(entry) < Playhead::kShortestLength) entry.Expected("a length of at least 0.01 seconds");
    } else if (entry.key == "events") {
      animation.events = ReadEvents(entry, cues);
    } else {
      ReadTracks(entry, ease ? ReadAs<Ease>(*ease) : Ease::smooth, animation.tracks);
    }
  }
  return animation;
}

}  // namespace tf
