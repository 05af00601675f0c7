/*
 * Applies the graphics quality along two separate paths: a GraphicChanged event sets the
 * resolution scale, while Choose sets the engine's quality level and remembers it in the instance.
 */
#include "core/scenes/graphic_manager.h"

#include "core/events/event_dispatcher.h"
#include "core/save/game_datas.h"
#include "core/scenes/persistent_service.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/scenes.h"

namespace tf {
namespace {

constexpr float kLowQualityScale = 0.7F;
constexpr float kMediumQualityScale = 0.85F;

float ResolutionScaleOf(int quality) {
  // Low draws at 0.7 and medium at 0.85; every other value means full resolution.
  if (quality == GameDatas::kGraphicLow) return kLowQualityScale;
  return quality == GameDatas::kGraphicMedium ? kMediumQualityScale : 1;
}

}  // namespace

REGISTER_MADE_BY_CODE(GraphicManager);

void GraphicManager::CreateInstance() {
  if (!Instance) World::Create("Graphic-System").Add<GraphicManager>();
}

void GraphicManager::OnWake() { KeepFirstCopy(*this); }

void GraphicManager::OnStart() {
  Listen();
  // The bus forgets its listeners with every scene.
  Scenes::OnLoaded().Add(this, &GraphicManager::Listen);
  // The event tells only of later changes, so the saved quality is applied once here.
  OnGraphicChanged(GameDatas::Graphic());
}

void GraphicManager::Listen() {
  EventDispatcher::AddEvent(EventID::GraphicChanged, this, &GraphicManager::OnGraphicChanged);
}

int GraphicManager::Quality() { return Instance && Instance->chosen ? *Instance->chosen : GameDatas::Graphic(); }

void GraphicManager::Choose(int quality) {
  if (Instance) Instance->chosen = quality;
  // Qualities count from 1 and levels from 0, so 3 becomes level 2. This works without an
  // instance, but then the choice is not remembered.
  Screen::SetQualityLevel(quality - 1);
}

void GraphicManager::OnGraphicChanged(int quality) { Screen::SetResolutionScale(ResolutionScaleOf(quality)); }

}  // namespace tf
