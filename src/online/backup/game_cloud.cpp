/*
 * Puts a sign-in in front of the backup operations: a player already signed in goes straight on,
 * and another is asked first.
 */
#include "online/backup/game_cloud.h"

#include "engine/content/register.h"
#include "online/backup/backup_struct.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

template <class Result>
void WhenSignedIn(const Callback<void(Result)>& complete, const Callback<>& next = {}) {
  if (GameCloud::IsSignin()) return next();
  const Callback<> fail(kNoOwner, [complete] { complete({}); });
  // The state is checked again once the sign-in reports, so one that ends without a signed-in
  // player answers as a failure does: false, or the zero date.
  GameService::SignInService({kNoOwner, [next, fail] { GameCloud::IsSignin() ? next() : fail(); }}, fail);
}

}  // namespace

REGISTER(CloudDatabaseManager);

std::string GameCloud::id() { return ServiceManager::GetUser().id; }

bool GameCloud::IsSignin() { return ServiceManager::IsSignInService(); }

void GameCloud::Backup(const Callback<void(bool)>& complete) {
  WhenSignedIn(complete, {kNoOwner, [] { BackupStruct().LoadData(); }});
}

void GameCloud::Recover(const Callback<void(bool)>& complete) { WhenSignedIn(complete); }

void GameCloud::GetLastBackup(const Callback<void(DateTime)>& complete) { WhenSignedIn(complete); }

}  // namespace tf
