/*
 * Fills a list with pooled views of gifts, giving back the previous views first.
 */
#include "core/widgets/rewards_list.h"

#include "core/pools/object_pooled.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(GiftPrefab, RewardsList);

void GiftPrefab::SetCount(int count) {
  if (countText) countText->text = count < 2 ? "" : GameExtension::ConvertToShortNumber(count);
}

void RewardsList::Setup(const Gifts& gifts) {
  // `pools` is emptied before the first release, so it never holds a view that was given back.
  for (SceneObject* view : std::exchange(pools, {})) ObjectPooled::Release(view);
  for (const auto& gift : gifts) pools.emplace_back(gift->GetObject(Object()));
}

}  // namespace tf
