#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// Counts down to an advert. Its animation supplies the counts.
class PopupAdsConfirm : public Component {
 public:
  Ref<Text> countText;

  void Confirm(Callback<> action) { callback = std::move(action); }
  /// At 0 it runs the action and closes.
  void SetCount(int count);

 private:
  Callback<> callback;

  DESCRIBE(PopupAdsConfirm, Component, countText, SetCount)
};

/// Opens the countdown to an advert.
class AdsConfirmManager : public Component {
 public:
  static inline Ref<AdsConfirmManager> Instance;

  Ref<PopupAdsConfirm> popup;

  static void Confirm(Callback<> callback);

 private:
  void OnWake() override { Instance = this; }

  DESCRIBE(AdsConfirmManager, Component, popup)
};

}  // namespace tf
