/*
 * Runs the backup section of the profile and the separate button that recovers a backup from the
 * cloud. The section's own actions only ask for confirmation, then redraw its texts or reload. The
 * button does call the cloud, and continues in a callback when the answer comes.
 */
#include "menu/profile/backup_controls.h"

#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "online/backup/game_cloud.h"

namespace tf {

REGISTER(BackupTable, ButtonRecover);

void BackupTable::Setup() {
  dateText->text = Captioned("last_backup", LanguageManager::GetText("backup_unknown"));
  idText->text = LanguageManager::GetText("profile_id") + ":";
}

void BackupTable::Backup() {
  GameNotice::PushConfirm(LanguageManager::GetText("notice_confirmBackup"), {this, &BackupTable::Setup});
}

void BackupTable::Recover() {
  GameNotice::PushConfirm(LanguageManager::GetText("notice_confirmRecover"), {this, LoadingManager::Reload});
}

void ButtonRecover::OnStart() {
  // Hidden first, because the answer arrives by callback; past stage 1 the cloud is not even
  // asked.
  Object().SetActive(false);
  if (GameDatas::StageCurrent() != 1) return;
  // A zero date means there is no backup, so the button stays hidden.
  GameCloud::GetLastBackup({this, [this](DateTime date) { Object().SetActive(!date.IsZero()); }});
}

void ButtonRecover::Recover() {
  GameLayout::ShowProcess(true);
  GameCloud::Recover({this, &ButtonRecover::OnRecovered});
}

void ButtonRecover::OnRecovered(bool success) {
  // The progress display is taken down before the result is looked at, so a failure does not leave
  // it up.
  GameLayout::ShowProcess(false);
  if (success) return LoadingManager::LoadScene(kMenuScene);
  GameNotice::PushNotice(LanguageManager::GetText("notice_recoverFail"));
}

}  // namespace tf
