#pragma once

#include <concepts>
#include <string>

#include "core/save/encoding_data.h"
#include "engine/math/numbers.h"

namespace tf {

/// A number held scrambled, so that a memory scanner does not find it. It converts to and from its plain type, and
/// content writes it plainly. One that was never set is 0.
template <class Number>
class CodeNumber {
 public:
  CodeNumber() = default;
  CodeNumber(Number value) : valueSave(EncodingData::Encode(static_cast<float>(value))) {}

  Number value() const { return Narrow(EncodingData::Decode(valueSave).value_or(0)); }
  operator Number() const { return value(); }

  CodeNumber& operator++() { return *this = Narrow(value() + 1.0); }
  CodeNumber& operator--() { return *this = Narrow(value() - 1.0); }

  /// Dividing one CodeInt by another that is 0 gives 0.
  template <std::same_as<CodeNumber> Divisor>
  CodeNumber operator/(const Divisor& divisor) const {
    if (std::integral<Number> && divisor.value() == 0) return {};
    return Narrow(static_cast<double>(value()) / divisor.value());
  }

 private:
  static Number Narrow(double number) {
    if constexpr (std::integral<Number>) {
      return ToInt(number);
    } else {
      return static_cast<Number>(number);
    }
  }

  std::string valueSave;
};

using CodeInt = CodeNumber<int>;
using CodeFloat = CodeNumber<float>;

struct Node;
struct ReadContext;
void Read(const Node& node, CodeInt& value, const ReadContext& context);
void Read(const Node& node, CodeFloat& value, const ReadContext& context);

}  // namespace tf
