#pragma once

#include "core/util/text_utils.h"

namespace tf {

/// Stat values for descriptions, each in the colour of its kind.
namespace StatText {

std::string Amount(auto value) { return GameExtension::ToColor(value, TextColor::countColor); }
std::string Damage(auto value) { return GameExtension::ToColor(value, TextColor::damageColor); }
std::string Duration(auto value) { return GameExtension::ToColor(value, TextColor::timeColor); }
std::string Hp(auto value) { return GameExtension::ToColor(value, TextColor::hpColor); }
std::string Percentage(auto value) { return GameExtension::ToColor(value, TextColor::percentageColor); }
std::string Range(auto value) { return GameExtension::ToColor(value, TextColor::rangeColor); }
std::string Speed(auto value) { return GameExtension::ToColor(value, TextColor::speedColor); }

/// A multiple of the hero's damage, in percent.
inline std::string DamageRatio(float ratio) { return Damage(ratio * 100); }

}  // namespace StatText

}  // namespace tf
