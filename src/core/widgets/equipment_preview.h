#pragma once

#include "core/catalogue/equipment_database.h"
#include "engine/scene/component.h"

namespace tf {

class Image;
class ImageUI;
class Text;

/// The tile of one piece of equipment: its icon, level and rank letter in the frame of its rank.
class EquipmentPreview : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> levelText;
  Ref<Text> rankText;
  Ref<ImageUI> rankUI;

  void Setup(const EquipmentDatabase& database, const EquipmentProperty& property);

  DESCRIBE(EquipmentPreview, Component, icon, levelText, rankText, rankUI)
};

}  // namespace tf
