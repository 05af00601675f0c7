#pragma once

#include "engine/ui/text.h"
#include "platform/clock.h"

namespace tf {

/// The profile board's backup section. With no server, backing up changes nothing and recovering reloads the menu.
class BackupTable : public Component {
 public:
  Ref<Text> idText;
  Ref<Text> dateText;

  void Setup();
  void Backup();
  void Recover();

 private:
  void OnEnable() override { Setup(); }

  DESCRIBE(BackupTable, Component, idText, dateText, Backup, Recover)
};

/// Offers a player who has won nothing yet their backup. It is hidden unless the cloud knows of one.
class ButtonRecover : public Component {
 public:
  void Recover();

 private:
  void OnStart() override;

  void OnRecovered(bool success);

  DESCRIBE(ButtonRecover, Component, Recover)
};

}  // namespace tf
