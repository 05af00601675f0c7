/*
 * Signs the player in through the sign-in kit and answers who they are. A request passes from
 * GameService, which adds the spinner and the retry dialog, to the static ServiceManager call,
 * then to the Instance and the kit. The kit's answer comes back through a coroutine that waits for
 * the end of the frame. CreateInstance has to run first, since without an Instance the answer is
 * false.
 */
#include "online/sign_in/service_manager.h"

#include "core/catalogue/game_settings.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "core/scenes/persistent_service.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "engine/settings.h"
#include "online/kits/service_kits.h"
#include "platform/device.h"

namespace tf {
namespace {

SignInKit& Kit() { return *ServiceKits::Current().signIn; }

}  // namespace

REGISTER_MADE_BY_CODE(ServiceManager);

LocalUser TestUser::instance() { return {.authenticated = true, .id = Device::UniqueId(), .userName = Device::Name()}; }

void ServiceManager::CreateInstance() {
  if (!Instance) World::Create("Service-System").Add<ServiceManager>();
}

void ServiceManager::OnWake() {
  if (!KeepFirstCopy(*this)) return;
  GameDatas::SetSignedInName(
      {this, [] { return IsSignInService() ? std::optional(GetUser().userName) : std::nullopt; }});
}

void ServiceManager::SignInService(const Callback<void(bool)>& onSuccess) {
  if (Instance) {
    Instance->SignIn(onSuccess);
  } else {
    onSuccess(false);
  }
}

void ServiceManager::SignIn(const Callback<void(bool)>& onSuccess) {
  if (!Settings::Current().networkReachable) return onSuccess(false);
  Kit().Authenticate({this, [this, onSuccess](bool success) { Run(IEAnswer(onSuccess, success)); }});
}

// Both parameters are taken by value: they live in the coroutine's frame, where a reference could
// dangle across the wait.
Routine ServiceManager::IEAnswer(Callback<void(bool)> onSuccess, bool success) {
  co_await EndOfFrame();
  // An unsaved name is the user's from now on, and whatever shows it reads it again on this event.
  if (success) EventDispatcher::PostEvent(EventID::PlayerChanged, GameDatas::playerName());
  onSuccess(success);
}

bool ServiceManager::IsSignInService() {
  // The user comes last, so that the kit is not asked without an Instance or a network. With the
  // test switch on, those two alone decide.
  return Instance && Settings::Current().networkReachable && GetUser().authenticated;
}

LocalUser ServiceManager::GetUser() { return GameSettings::TestService() ? TestUser::instance() : Kit().User(); }

void ServiceManager::ReportScore(const std::string& idLeaderboard, int score, Callback<void(bool)> callBack) {
  if (IsSignInService()) Kit().ReportScore(idLeaderboard, score, std::move(callBack));
}

void ServiceManager::ShowLeaderboardUI() {
  if (IsSignInService()) {
    Kit().ShowLeaderboards();
  } else if (Instance) {
    SignInService({kNoOwner, [](bool) { Kit().ShowLeaderboards(); }});
  }
}

void GameService::SignInService(const Callback<>& onSuccess, const Callback<>& onFail) {
  // It has no owner, so that the spinner goes even when the scene that asked has gone.
  const auto onAnswer = [onSuccess, onFail](bool success) {
    GameLayout::ShowProcess(false);
    if (success) {
      onSuccess();
      EventDispatcher::PostEvent(EventID::ServiceChanged, true);
    } else {
      // It asks again with the same two callbacks, so the offer returns after each failure until
      // the player signs in or declines.
      const Callback<> retry(kNoOwner, [onSuccess, onFail] { SignInService(onSuccess, onFail); });
      GameNotice::PushConfirm(LanguageManager::GetText("notice_signIn"), retry, onFail);
    }
  };
  // The spinner has to be up before the request: without a network the answer comes inside the
  // call, and a spinner shown after it would stay.
  GameLayout::ShowProcess(true);
  ServiceManager::SignInService({kNoOwner, onAnswer});
}

}  // namespace tf
