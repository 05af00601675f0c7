#pragma once

#include <vector>

#include "core/language/language_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

/// What the local kit shows for an advert: a tip that covers the screen and can be closed after a short wait.
class AdvertCard : public Component {
 public:
  struct Tip {
    TextKey title;
    TextKey text;
    Sprite picture;

    DESCRIBE_FIELDS(Tip, title, text, picture)
  };

  std::vector<Tip> tips;
  /// Real seconds.
  float waitSeconds = 3;
  Ref<Image> picture;
  Ref<Text> title;
  Ref<Text> text;
  /// Shown during the wait, in the close button's place.
  Ref<SceneObject> waiting;
  Ref<Image> waitBar;
  Ref<Text> waitText;
  Ref<SceneObject> closeButton;

  Callback<> onClosed;

  void Close();
  std::string Validate() const override { return tips.empty() ? "it needs at least one tip" : ""; }

 private:
  void OnWake() override;
  Routine IEWait();

  DESCRIBE(AdvertCard, Component, tips, waitSeconds, picture, title, text, waiting, waitBar, waitText, closeButton,
           Close)
};

}  // namespace tf
