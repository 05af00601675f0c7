#pragma once

#include "core/pools/element_struct.h"
#include "engine/ui/text.h"
#include "menu/profile/flag_views.h"

namespace tf {

/// One country of the list.
class NationalItem : public Component {
 public:
  Ref<NationalFlag> flag;
  Ref<Text> codeText;

  void Setup(CountryCode national);
  /// Makes it the player's country.
  void Select();

 private:
  CountryCode countryCode = CountryCode::none;

  DESCRIBE(NationalItem, Component, flag, codeText, Select)
};

/// The list of countries. It grows by one a frame while it is open, until it has them all.
class NationalPopup : public Component {
 public:
  ElementStruct itemStruct;

  void Close() { Object().SetActive(false); }

 private:
  void OnEnable() override { Run(IEFill()); }

  Routine IEFill();

  DESCRIBE(NationalPopup, Component, itemStruct, Close)
};

}  // namespace tf
