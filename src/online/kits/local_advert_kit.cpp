/*
 * Answers advert requests with adverts made on the device: a full-screen request gets a card built
 * from a template, a native one gets a translated tip. Each load makes a fresh advert object and
 * hands it over as a shared pointer. Answers and advert events alike go through
 * ServiceKits::Answer, so a caller hears back when posted calls are delivered, not inside its own
 * request.
 */
#include "online/kits/local_advert_kit.h"

#include "engine/content/check.h"
#include "engine/content/template.h"
#include "engine/ui/button.h"
#include "online/kits/advert_card.h"
#include "online/kits/service_kits.h"
#include "platform/device.h"

namespace tf {
namespace {

constexpr std::string_view kCardPath = "online/advert_card";
const NeededContent kNeeded(kCardPath);

class CardAd : public FullScreenAd, public std::enable_shared_from_this<CardAd> {
 public:
  explicit CardAd(std::string unitId) : unitId(std::move(unitId)) {}

  // An advert is good for one showing: Show sets the flag and nothing clears it, so another
  // showing needs another Load.
  bool CanShow() const override { return !shown; }
  std::string ResponseInfo() const override { return "a tip for " + unitId; }

  void Show(Callback<> onRewardEarned) override {
    shown = true;
    // The card's callback holds this pointer, which keeps the advert alive until the card closes
    // even if the caller drops its own. shared_from_this needs the advert to be owned by a
    // shared_ptr already, as it is when Load makes it.
    const auto self = shared_from_this();
    Template::Load(kCardPath).Instantiate()->Get<AdvertCard>()->onClosed = {kNoOwner, [self, onRewardEarned] {
                                                                              // Posted calls run in the order they were posted, so
                                                                              // the reward is heard before the closing.
                                                                              ServiceKits::Answer(onRewardEarned);
                                                                              ServiceKits::Answer(self->onClosed);
                                                                            }};
    ServiceKits::Answer(onOpened);
  }

 private:
  std::string unitId;
  bool shown = false;
};

class TipAd : public NativeAd, public Referent {
 public:
  TipAd() {
    advertiser = kProductName;
    Translate();
    // The tip outlives the menu, which is rebuilt in the new language.
    LanguageManager::onChangeLanguage().Add(this, &TipAd::Translate);
  }

  bool RegisterIcon(SceneObject& object) override { return ListenTo(object); }
  bool RegisterCallToAction(SceneObject& object) override { return ListenTo(object); }

 private:
  void Translate() {
    headline = LanguageManager::GetText("advert_title_drive");
    body = LanguageManager::GetText("advert_tip_drive");
  }

  bool ListenTo(SceneObject& object) {
    // The handler reads onClicked at the moment of the click, so a listener set after the object
    // was registered is still heard.
    object.GetOrAdd<Button>().clicked.Add(this, [this] { ServiceKits::Answer(onClicked); });
    return true;
  }
};

}  // namespace

void LocalAdvertKit::UpdateConsent(Callback<void(const KitError&)> done) { ServiceKits::Answer(done, KitError()); }

void LocalAdvertKit::ShowConsentFormIfRequired(Callback<void(const KitError&)> done) {
  ServiceKits::Answer(done, KitError());
}

void LocalAdvertKit::Start(Callback<void(const Status&)> done) {
  ServiceKits::Answer(done, std::vector{Adapter{.name = "tips", .ready = true}});
}

void LocalAdvertKit::Load(AdFormat /*format*/, const std::string& unitId, OnLoaded<FullScreenAd> done) {
  ServiceKits::Answer(done, std::make_shared<CardAd>(unitId), KitError());
}

void LocalAdvertKit::LoadNative(const std::string& /*unitId*/, OnLoaded<NativeAd> done) {
  ServiceKits::Answer(done, std::make_shared<TipAd>(), KitError());
}

}  // namespace tf
