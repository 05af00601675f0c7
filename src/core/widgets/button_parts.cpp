#include "core/widgets/button_parts.h"

#include <map>

#include "core/catalogue/game_settings.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"

namespace tf {
namespace {

/// Keeps the Escape that closes a board from also reaching the button that this uncovers.
struct SpentKeys {
  std::map<Key, int64_t> frames;
};

}  // namespace

REGISTER(ButtonKeyBoard, ButtonTest);

void ButtonKeyBoard::OnUpdate() {
  if (!Input::IsKeyPressed(keyCode)) return;
  int64_t& spentIn = Global<SpentKeys>().frames[keyCode];
  auto* button = Get<Button>();
  if (spentIn == Time::Frame() || !button || !button->IsInteractable()) return;
  const SceneObject* hit = Ui::TopHit(Ui::ScreenPointOf(Object()));
  if (!hit || !hit->IsInside(Object())) return;
  spentIn = Time::Frame();
  button->OnClick();
}

void ButtonTest::OnStart() { Object().SetActive(GameSettings::TestButton()); }

}  // namespace tf
