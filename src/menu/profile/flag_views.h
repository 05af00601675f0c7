#pragma once

#include "core/save/country_code.h"
#include "engine/ui/image.h"

namespace tf {

/// Shows the flag that it asked for last, however slowly the earlier ones arrive.
class FlagView : public Component {
 protected:
  /// `loading`, if there is one, is active until the flag is there.
  void Load(CountryCode country, Ref<Image> image, Ref<SceneObject> loading);

 private:
  int latestRequest = 0;

  DESCRIBE(FlagView, Component)
};

/// A country's flag; the default one while it loads.
class NationalFlag : public FlagView {
 public:
  Ref<Image> icon;
  Ref<SceneObject> loadingObj;

  void Setup(CountryCode national);

  DESCRIBE(NationalFlag, FlagView, icon, loadingObj)
};

/// A flag as a player's picture, in the image on its object.
class ProfileAvatar : public FlagView {
 public:
  Optional<Ref<SceneObject>> loading;
  Sprite defaultIcon;

  void SetNational(CountryCode countryCode);

  std::string Validate() const override { return Get<Image>() ? "" : "needs an Image beside it"; }

  DESCRIBE(ProfileAvatar, FlagView, loading, defaultIcon)
};

}  // namespace tf
