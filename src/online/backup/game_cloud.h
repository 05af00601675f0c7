#pragma once

#include "engine/scene/component.h"
#include "platform/clock.h"

namespace tf {

/// The backup in the cloud. Each operation first signs the player in, and answers false or the zero date when that is
/// given up. There is no server, so a signed-in player gets no answer.
class GameCloud {
 public:
  static constexpr std::string_view packupPath = "Backup/";

  static std::string id();
  static bool IsSignin();

  static void Backup(const Callback<void(bool)>& complete);
  static void Recover(const Callback<void(bool)>& complete);
  static void GetLastBackup(const Callback<void(DateTime)>& complete);
};

/// The place of a connection to a cloud database.
class CloudDatabaseManager : public Component {
 public:
  static inline Ref<CloudDatabaseManager> Instance;

  DESCRIBE(CloudDatabaseManager, Component)
};

}  // namespace tf
