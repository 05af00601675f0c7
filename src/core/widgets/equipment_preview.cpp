/*
 * Fills an equipment preview from its database entry and its property.
 */
#include "core/widgets/equipment_preview.h"

#include "core/widgets/image_parts.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(EquipmentPreview);

void EquipmentPreview::Setup(const EquipmentDatabase& database, const EquipmentProperty& property) {
  icon->sprite = database.icon;
  // Follows the sprite, whose size it takes.
  icon->SetNativeSize();
  levelText->text = Format(LanguageManager::GetText("equipment_level"), property.level);
  rankText->text = EquipmentRankConverter::GetRankString(property.rank);
  // Ranks count from 1 and indices from 0, so rank 1 shows index 0.
  rankUI->SetIndex(property.rank - 1);
}

}  // namespace tf
