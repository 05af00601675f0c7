#pragma once

#include "menu/profile/profile_table.h"

namespace tf {

/// The player's own profile, where the name and the country are chosen.
class BoardProfile : public Component, public IBoard {
 public:
  Ref<ProfileTable> profileTable;
  Ref<TextField> playerNameInputField;
  Ref<NationalFlag> flag;

  void OnBegin() override { Setup(); }
  void Setup() { profileTable->Setup(Profile::GetMine()); }

 private:
  void OnStart() override;

  void OnNameEdited(const std::string& value);
  void OnNationalChanged();

  DESCRIBE(BoardProfile, Component, profileTable, playerNameInputField, flag)
};

}  // namespace tf
