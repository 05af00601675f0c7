/*
 * Animates the menu's scenery and prints the version. The moving backgrounds work in the late
 * update, and the scan line runs as a routine that starts on enabling.
 */
#include "menu/shell/decorations.h"

#include "core/catalogue/stat_text.h"
#include "core/language/language_manager.h"
#include "core/widgets/image_parts.h"
#include "engine/animation/skeleton.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/ui/format.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace tf {

REGISTER(ScifiNet, SkeletonGraphicMachine, BackgroundMenu, BackgroundSlide, VersionDisplay);

Routine ScifiNet::IESweep() {
  while (true) {
    for (float position = range.x; position < range.y; co_await NextFrame()) {
      // MoveTowards does not overshoot, so the sweep lands exactly on range.y and the loop ends.
      // From -1 to 1 at speed 1 it takes about two seconds.
      position = MoveTowards(position, range.y, speed * Time::kRealDelta);
      Get<ImageMaterial>()->SetFloat("_OY", position);
    }
    co_await RealSeconds(CosmeticRandom::Range(timeLoop.x, timeLoop.y));
  }
}

void SkeletonGraphicMachine::OnEnable() {
  auto* skeleton = Get<Skeleton>();
  skeleton->Set(0, stateAppear, Loop::no);
  skeleton->Queue(0, stateIdle, Loop::yes);
}

void BackgroundMenu::OnLateUpdate() {
  const Vec2 followed = content->anchoredPosition();
  // A content height of 40 gives 0, while -40 is followed as it is.
  Get<Element>()->SetAnchoredPosition({followed.x, std::min(followed.y, 0.0F)});
}

void BackgroundSlide::OnLateUpdate() {
  auto* image = Get<ImageMaterial>();
  // Keeps only the fraction, so 0.95 plus 0.1 gives 0.05 and the offset never grows without bound.
  image->SetMainOffset(glm::fract(image->mainOffset() + direction * Time::kRealDelta));
}

void VersionDisplay::OnStart() {
  Get<Text>()->text = Format(LanguageManager::GetText("menu_version"), Device::ApplicationVersion());
}

}  // namespace tf
