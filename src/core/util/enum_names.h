#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <string>
#include <vector>

namespace tf {

/// The member's name as declared, or its number when the value is no member.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<int>(value));
}

/// The member with that number, or `fallback` when there is none.
template <class Enum>
Enum EnumFromNumber(int number, Enum fallback) {
  const auto value = static_cast<Enum>(number);
  return boost::describe::enum_to_string(value, nullptr) ? value : fallback;
}

/// Every member, in declared order.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto member) { values.push_back(member.value); });
  return values;
}

}  // namespace tf
