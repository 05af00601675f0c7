#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/log.h"

namespace tf {

/// Each fuzzer defines it. It fails by a sanitizer's report or by a broken promise.
void Fuzz(std::string_view input);

inline void Require(bool holds, std::string_view promise) {
  if (!holds) Log::Fatal(promise);
}

}  // namespace tf

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzzer is a program of one file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tf::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
