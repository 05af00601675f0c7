/*
 * Gives the online tests an advert network under their control and a way to read back the
 * analytics log. The scripted kit records what the game asks for and keeps the callback, which the
 * test then calls as the network would. A callback is stored only once the game has made its
 * request, so the request has to come first.
 */
#pragma once

#include <sstream>

#include "engine/content/library.h"
#include "online/kits/service_kits.h"
#include "support/game_test.h"

namespace tf {

/// An advert network that answers only when the test does.
struct ScriptedAdvertKit : AdvertKit {
  // Can be shown once. Show drops its callback, so the game never hears from it that the advert
  // closed.
  struct Ad : FullScreenAd {
    bool CanShow() const override { return !shown; }
    void Show(Callback<>) override { shown = true; }
    std::string ResponseInfo() const override { return "scripted"; }

    bool shown = false;
  };

  void UpdateConsent(Callback<void(const KitError&)> done) override { answerConsent = done; }
  void ShowConsentFormIfRequired(Callback<void(const KitError&)> done) override { answerForm = done; }
  void Start(Callback<void(const Status&)> done) override { answerStart = done; }
  void Load(AdFormat format, const std::string& unitId, OnLoaded<FullScreenAd> done) override {
    loads[format].push_back(unitId);
    // Only the latest callback for a format is kept, while the list of unit ids keeps growing.
    answerLoad[format] = done;
  }
  void LoadNative(const std::string& unitId, OnLoaded<NativeAd> done) override {
    nativeLoads.push_back(unitId);
    answerNative = done;
  }
  std::string NativeTestUnitId() const override { return "sample"; }

  Callback<void(const KitError&)> answerConsent;
  Callback<void(const KitError&)> answerForm;
  Callback<void(const Status&)> answerStart;
  std::map<AdFormat, std::vector<std::string>> loads;
  std::map<AdFormat, OnLoaded<FullScreenAd>> answerLoad;
  std::vector<std::string> nativeLoads;
  OnLoaded<NativeAd> answerNative;
};

class OnlineTest : public GameTest {
 protected:
  /// One with the popups and nothing else.
  void OpenPlainScene() {
    Global<Library>().AddText("scenes/Plain", "extends: ui/scene");
    StartAt("Plain");
  }

  static ScriptedAdvertKit& ScriptAdverts() {
    ServiceKits::Current().adverts = std::make_unique<ScriptedAdvertKit>();
    // The reference lasts only as long as this kit stays installed, since ServiceKits owns it.
    return static_cast<ScriptedAdvertKit&>(*ServiceKits::Current().adverts);
  }

  /// The analytics file's events, each as `name {parameters}` without quotes.
  static std::vector<std::string> Events() {
    std::string text = Files::Read(Files::DataDir() / "analytics.jsonl").value_or("");
    std::erase(text, '"');
    std::vector<std::string> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::string_view eventKey = "event:", parametersKey = ",parameters:";
      // Drops the outer closing brace: {event:a,parameters:{b:1}} ends up as a {b:1}. Each line
      // must hold both keys, or replace throws.
      line.pop_back();
      line.replace(line.find(parametersKey), parametersKey.size(), " ");
      events.push_back(line.substr(line.find(eventKey) + eventKey.size()));
    }
    return events;
  }
};

}  // namespace tf
