#pragma once

#include "core/save/country_code.h"
#include "engine/render/sprite.h"
#include "engine/scene/callback.h"

namespace tf {

/// The countries' flags: those that ship with the game, or, when the settings name a `flagUrl`, fetched from there
/// and kept in the data folder for good.
class NationalAPI {
 public:
  static Sprite GetIconDefault();
  /// Answers at once for a shipped or kept flag or no country, and with the default flag when no usable picture can be
  /// had.
  static void GetIcon(CountryCode countryCode, const Callback<void(const Sprite&)>& callback);
};

}  // namespace tf
