#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/kits/sign_in_kit.h"

namespace tf {

/// The device as a user who is always signed in, for the test switch.
struct TestUser {
  static LocalUser instance();
};

/// Signs the player in to the platform's social service, and says who they are. Boards go through GameService.
class ServiceManager : public Component {
 public:
  static inline Ref<ServiceManager> Instance;

  /// Start-up hook.
  static void CreateInstance();

  /// Without a network or an Instance it answers false at once; otherwise at the end of the frame in which the
  /// platform answers.
  static void SignInService(const Callback<void(bool)>& onSuccess);
  void SignIn(const Callback<void(bool)>& onSuccess);
  /// Never while the network is unreachable.
  static bool IsSignInService();
  /// The device stands in for the user while the test switch is on.
  static LocalUser GetUser();

  /// Does nothing, and never calls back, unless signed in.
  static void ReportScore(const std::string& idLeaderboard, int score, Callback<void(bool)> callBack);
  static void ShowLeaderboardUI();

 private:
  void OnWake() override;
  Routine IEAnswer(Callback<void(bool)> onSuccess, bool success);

  DESCRIBE(ServiceManager, Component)
};

/// Sign-in as the player sees it: a spinner, and after a failure the offer to try again.
class GameService {
 public:
  /// `onFail` runs when the player declines that offer.
  static void SignInService(const Callback<>& onSuccess, const Callback<>& onFail = {});
};

}  // namespace tf
