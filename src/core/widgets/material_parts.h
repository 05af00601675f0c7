#pragma once

#include <array>

#include "engine/render/renderer.h"

namespace tf {

/// Base of the parts that work the material of the renderer on their object.
class MaterialPart : public Component {
 public:
  std::string Validate() const override { return Get<Renderer>() ? "" : "needs a renderer beside it"; }

 protected:
  Material& material() const { return Get<Renderer>()->material; }
};

/// Switches between a normal and a frozen look.
class FreezeMaterial : public MaterialPart {
 public:
  std::array<Material, 2> materials;

  void Activate(bool value) { material() = materials[value ? 1 : 0]; }

  DESCRIBE(FreezeMaterial, Component, materials, Activate)
};

/// Sweeps a gleam over its image now and then, on real time.
class Shiny : public MaterialPart {
 public:
  /// Waits 5 to 9 seconds between sweeps, and otherwise `timeRepeat`.
  bool randomShine = true;
  float speedLight = 1;
  float timeRepeat = 0;

 private:
  void OnEnable() override;

  Routine IEShine();

  DESCRIBE(Shiny, Component, randomShine, speedLight, timeRepeat)
};

/// Scrolls its renderer's picture.
class UpdateUV : public MaterialPart {
 public:
  /// Picture sizes a second.
  Vec2 offset;
  bool unTimeScale = false;

 private:
  void OnUpdate() override;

  DESCRIBE(UpdateUV, Component, offset, unTimeScale)
};

}  // namespace tf
