#pragma once

#include "core/boards/board_interfaces.h"
#include "core/pools/element_struct.h"
#include "engine/ui/text_field.h"
#include "menu/arena/arena_rank_views.h"
#include "menu/profile/flag_views.h"
#include "online/profile/profile.h"

namespace tf {

/// One hero or drone of a profile.
class CharacterProfileItem : public Component {
 public:
  Ref<Image> preview;
  Ref<Text> levelText;
  Ref<SceneObject> lockedObj;

  void Setup(const Sprite& icon, int level, bool locked);

  DESCRIBE(CharacterProfileItem, Component, preview, levelText, lockedObj)
};

/// The view of a profile, the player's own or another's.
class ProfileTable : public Component {
 public:
  Ref<TextField> playerNameText;
  Ref<NationalFlag> flag;
  Ref<Text> levelText, idText, stageText, starText, goldText, gemText;
  Ref<Image> expBar;
  Ref<ArenaRankUI> rank;
  ElementStruct heroStruct;
  ElementStruct droneStruct;

  void Setup(const Profile& profile);
  void CopyID();

 private:
  void ShowCharacters(const Profile& profile);
  void ShowRank();

  std::string id;

  DESCRIBE(ProfileTable, Component, playerNameText, flag, levelText, idText, stageText, starText, goldText, gemText,
           expBar, rank, heroStruct, droneStruct, CopyID)
};

/// The profile of a player on a leaderboard or in the arena.
class PopupProfilePlayer : public Component, public IPopup {
 public:
  Ref<ProfileTable> table;

  /// Opens the popup for a Profile or a player's id.
  static void Show(const auto& player) {
    if (PopupProfilePlayer* popup = Open()) popup->Setup(player);
  }

  void Setup(const Profile& profile) { table->Setup(profile); }
  /// Asks the cloud, and keeps what it shows until that answers.
  void Setup(const std::string& id);

 private:
  static PopupProfilePlayer* Open();

  void OnLoaded(const std::optional<Profile>& profile);

  DESCRIBE(PopupProfilePlayer, Component, table)
};

}  // namespace tf
