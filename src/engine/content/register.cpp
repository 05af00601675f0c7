/*
 * Takes names off a comma-separated list one call at a time, advancing the caller's view past
 * each.
 */
#include "engine/content/register.h"

#include "engine/content/formula.h"

namespace tf {

std::string_view detail::TakeClassName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = LeadingName(names);
  names.remove_prefix(name.size());
  return name;
}

}  // namespace tf
