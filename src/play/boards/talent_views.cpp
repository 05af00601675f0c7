/*
 * Draws talents as icons, texts and rows of stars. Show resets a whole row for a level, while
 * Light plays a state on a single star and returns it only if it can be seen, which is how LevelUp
 * knows whether to place a burst there.
 */
#include "play/boards/talent_views.h"

#include "core/notices/game_notice.h"
#include "core/pools/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(TalentStar, TalentSummaryElementMini, TalentSummaryElement, TalentDetailItem);

void TalentStar::Show(int level, bool top) {
  for (SceneObject* normal : starsNormalObj) normal->SetActive(!top);
  starRedObj->SetActive(top);
  for (int i = 0; i < Count(stars); ++i) {
    stars[i]->Object().SetActive(i < level);
    if (i < level) Light(i + 1, "idle");
  }
}

SceneObject* TalentStar::Light(int level, std::string_view state) {
  // Levels count from 1, so level 1 is stars[0].
  if (level < 1 || level > Count(stars)) return nullptr;
  Animator& star = *stars[level - 1];
  star.Object().SetActive(true);
  // A star under a hidden parent, as on the card of a consumable, is not played and gets no burst.
  if (!star.Object().IsActive()) return nullptr;
  star.Play(state);
  return &star.Object();
}

void TalentStar::LevelUp(int level) {
  if (SceneObject* star = Light(level, "idle")) PoolingManager::GetObjectPooled(starPoc, star);
}

void TalentSummaryElementMini::Setup(const Sprite& icon) {
  preview->sprite = icon;
  preview->SetEnabled(static_cast<bool>(icon));
  if (icon) Active();
}

void TalentSummaryElementMini::Active() { particles->Play(); }

void TalentSummaryElement::Setup(const TalentDatabase& record, int talentLevel) {
  // Keeps the address and not a copy, so the record has to outlive this element.
  database = &record;
  level = talentLevel;
  icon->sprite = record.icon;
  star->Setup2(level);
}

void TalentSummaryElement::OnClickShowInfo() {
  // Null until Setup has run, so a tap before that does nothing.
  if (database) GameNotice::PushNotice(database->GetTalentDescribe(level));
}

void TalentDetailItem::Setup(const TalentDatabase& record, int level) {
  preview->Setup(record, level);
  nameText->text = record.talentName();
  describeText->text = record.GetTalentDescribe(level);
}

}  // namespace tf
