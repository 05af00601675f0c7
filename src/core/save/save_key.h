#pragma once

#include "core/util/enum_names.h"
#include "engine/ui/format.h"

namespace tf {

/// One key of a family, such as "LevelHero{0}". A member of an enumeration goes in by its name.
template <class... Parts>
std::string SaveKey(std::string_view pattern, const Parts&... parts) {
  const auto spelt = []<class Part>(const Part& part) -> FormatArg {
    if constexpr (std::is_enum_v<Part>) {
      return EnumName(part);
    } else {
      return part;
    }
  };
  return Format(pattern, spelt(parts)...);
}

}  // namespace tf
