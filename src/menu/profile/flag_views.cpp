/*
 * Puts a default sprite into an image at once and swaps in the country's flag when it arrives, for
 * both kinds of view.
 */
#include "menu/profile/flag_views.h"

#include "engine/content/register.h"
#include "online/profile/national_api.h"

namespace tf {

REGISTER(NationalFlag, ProfileAvatar);

void FlagView::Load(CountryCode country, Ref<Image> image, Ref<SceneObject> loading) {
  if (loading) loading->SetActive(true);
  const auto show = [this, image, loading, request = ++latestRequest](const Sprite& flag) {
    // With loads 1 and 2 under way, a late answer to 1 finds 2 here and changes neither the image
    // nor the loading object.
    if (request != latestRequest) return;
    if (flag) image->sprite = flag;
    if (loading) loading->SetActive(false);
  };
  NationalAPI::GetIcon(country, {this, show});
}

void NationalFlag::Setup(CountryCode national) {
  icon->sprite = NationalAPI::GetIconDefault();
  Load(national, icon, loadingObj);
}

void ProfileAvatar::SetNational(CountryCode countryCode) {
  auto* image = Get<Image>();
  image->sprite = defaultIcon;
  Load(countryCode, image, loading);
}

}  // namespace tf
