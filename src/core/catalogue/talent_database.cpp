/*
 * Builds a talent's name and level texts from language keys and keeps its first-appearance flag in
 * the save, not in the record.
 */
#include "core/catalogue/talent_database.h"

#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"

namespace tf {

std::string TalentDatabase::talentName() const { return LanguageManager::GetText("name_talent_" + EnumName(talentID)); }

std::string TalentDatabase::GetTalentDescribe(int level) const {
  const std::string text = LanguageManager::GetText(Format("describe_talent_{0}_level_{1}", EnumName(talentID), level));
  // Fill indexes values by level, so a level outside 1 to 6 gets the text as it stands.
  return level >= 1 && level <= kMaxTalentLevel ? Fill(text, level) : text;
}

bool TalentDatabase::firstAppear() const { return GameDatas::GetFirstAppear(talentID); }

void TalentDatabase::SetFirstAppear(bool value) const { GameDatas::SetFirstAppear(talentID, value); }

}  // namespace tf
