#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"

namespace tf {

/// Sweeps a scan line over its image now and then, in real time.
class ScifiNet : public Component {
 public:
  /// Where the sweep starts and ends.
  Vec2 range{-1, 1};
  /// The shortest and the longest pause.
  Vec2 timeLoop{1, 5};
  float speed = 1;

 private:
  void OnEnable() override { Run(IESweep()); }
  Routine IESweep();

  DESCRIBE(ScifiNet, Component, range, timeLoop, speed)
};

/// Has its rig make an entrance, then idle, each time it is shown.
class SkeletonGraphicMachine : public Component {
 public:
  std::string stateAppear;
  std::string stateIdle;

 private:
  void OnEnable() override;

  DESCRIBE(SkeletonGraphicMachine, Component, stateAppear, stateIdle)
};

/// Moves with the map's content, but never up from its anchor.
class BackgroundMenu : public Component {
 public:
  Ref<Element> content;

 private:
  void OnLateUpdate() override;

  DESCRIBE(BackgroundMenu, Component, content)
};

/// Slides the picture of its image for ever.
class BackgroundSlide : public Component {
 public:
  /// Picture sizes a second.
  Vec2 direction;

 private:
  void OnLateUpdate() override;

  DESCRIBE(BackgroundSlide, Component, direction)
};

/// Shows the game's version in the text on its object.
class VersionDisplay : public Component {
  void OnStart() override;

  DESCRIBE(VersionDisplay, Component)
};

}  // namespace tf
