#pragma once

#include "core/boards/board_interfaces.h"
#include "core/events/event_id.h"
#include "engine/scene/component.h"

namespace tf {

/// A red dot that shows while its target has something for the player. It must be active when its scene starts.
class NoticeNode : public Component {
 public:
  Optional<Ref<INotice>> target;
  /// The events after which it asks again.
  std::vector<EventID> eventsCatcher;

  void Setup();

 private:
  void OnStart() override;

  DESCRIBE(NoticeNode, Component, target, eventsCatcher)
};

}  // namespace tf
