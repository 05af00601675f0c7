/*
 * Swaps scenes in a fixed order: load the file, clear the old scene, build the new one dormant,
 * announce it, then wake, lay out and start it.
 */
#include "engine/scenes.h"

#include "engine/content/builder.h"
#include "engine/content/scene_file.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace tf {

void Scenes::Open(const std::string& name, const std::function<void()>& afterWake) {
  const std::optional<SceneFile> file = SceneFile::Load(name);
  if (!file) return;
  Scenes& scenes = Global<Scenes>();
  World& world = Global<World>();
  if (!scenes.current.empty()) {
    world.Clear(World::Unload::scene);
    scenes.unloaded();
  }
  scenes.current = name;
  const std::vector<SceneObject*> roots = world.Dissolve(BuildDormant(*file->objects, name));
  scenes.loaded();
  world.Awaken(roots, file->wakeFirst);
  if (afterWake) afterWake();
  Ui::LayOut();
  world.RunStarts(file->startFirst);
}

void Scenes::SwitchIfRequested() {
  // Emptied before Open runs, so that a request made while the new scene wakes is kept.
  if (const auto name = std::exchange(Global<Scenes>().requested, std::nullopt)) Open(*name);
}

}  // namespace tf
