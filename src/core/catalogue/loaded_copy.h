#pragma once

#include <optional>

#include "engine/content/record.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {

/// The running engine's own copy of a record that the game cannot do without, read on first use.
template <class T>
T& LoadedCopy(std::string_view path) {
  std::optional<T>& copy = Global<std::optional<T>>();
  if (!copy) {
    const T* record = LoadRecord<T>(path);
    if (!record) Log::Fatal(fmt::format("The game's content lacks the record \"{}\".", path));
    copy.emplace(*record);
  }
  return *copy;
}

}  // namespace tf
