#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/global.h"

namespace tf {

/// The current scene, and the switch to another.
class Scenes {
 public:
  /// Switches at the end of this frame. The last request wins.
  static void Load(std::string name) { Global<Scenes>().requested = std::move(name); }
  static const std::string& Current() { return Global<Scenes>().current; }

  /// After the old scene's objects have been freed.
  static Event<>& OnUnloaded() { return Global<Scenes>().unloaded; }
  /// Before the new scene's objects wake.
  static Event<>& OnLoaded() { return Global<Scenes>().loaded; }

  /// Switches at once; only from outside the frame. `afterWake` runs between the scene's wake and its start.
  static void Open(const std::string& name, const std::function<void()>& afterWake = {});
  static void SwitchIfRequested();

 private:
  std::string current;
  std::optional<std::string> requested;
  Event<> unloaded;
  Event<> loaded;
};

}  // namespace tf
