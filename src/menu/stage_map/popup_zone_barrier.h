#pragma once

#include "core/boards/board_interfaces.h"
#include "core/widgets/rewards_list.h"
#include "core/widgets/scroll_rect_fixed.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tf {

class ZoneBarrier;

/// Explains a closed barrier, and leads to a stage that has stars left to win.
class PopupZoneBarrier : public Component, public IPopup {
 public:
  Ref<Text> describeText;
  Ref<RewardsList> rewardsList;
  /// The stage map's.
  Ref<ScrollRectFixed> scrollRect;

  void Setup(const ZoneBarrier& barrier);
  void Go();

  DESCRIBE(PopupZoneBarrier, Component, describeText, rewardsList, scrollRect, Go)
};

}  // namespace tf
