/*
 * Shows or hides its own object by asking the target, first at the start and then after each
 * listed event.
 */
#include "menu/shell/notice_node.h"

#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {

REGISTER(NoticeNode);

void NoticeNode::OnStart() {
  Setup();
  for (const EventID event : eventsCatcher) EventDispatcher::AddEvent(event, this, &NoticeNode::Setup);
}

void NoticeNode::Setup() {
  // Without a target the object's visibility stays unchanged.
  if (!target) return Log::Info("{}", Object().Path());
  Object().SetActive(target->NoticeActivate());
}

}  // namespace tf
