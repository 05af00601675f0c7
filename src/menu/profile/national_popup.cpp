/*
 * Fills the country list row by row and saves the country of the row that is selected.
 */
#include "menu/profile/national_popup.h"

#include "core/save/game_datas.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(NationalItem, NationalPopup);

void NationalItem::Setup(CountryCode national) {
  countryCode = national;
  codeText->text = national == CountryCode::none ? "" : CountryName(national);
  flag->Setup(national);
}

void NationalItem::Select() { GameDatas::SetNational(countryCode); }

Routine NationalPopup::IEFill() {
  // The row count is the next number, so a reopened popup with 3 rows goes on at 3 without
  // duplicates.
  for (int number = Count(itemStruct.objs); number <= kCountryCount; ++number) {
    itemStruct.Generate<NationalItem>()->Setup(CountryFromNumber(number));
    co_await NextFrame();
  }
}

}  // namespace tf
