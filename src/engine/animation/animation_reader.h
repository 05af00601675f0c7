#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/content/node.h"

namespace tf {

/// What the value of an event is.
enum class Cues { names, bindings };

/// Reads the tracks, `length`, `ease` and `events` of a map, as docs/animation.md describes them.
/// `otherKeys` are the caller's to read.
Animation ReadAnimation(const Node& node, Cues cues, std::initializer_list<std::string_view> otherKeys = {});

/// The stretches of `text` between spaces.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace tf
