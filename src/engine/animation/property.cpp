/*
 * Lets a curve drive one channel of a scene object as a plain float, whatever type stands behind
 * it. Bind looks up a getter and setter for the channel, Drive writes through them and Release
 * puts the resting value back. Both first have NoteRest compare what is there with what was last
 * written, so that changes by other code are taken into the resting value.
 */
#include "engine/animation/property.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

namespace tf {
namespace {

using Access = Property::Access;

/// A switch is on while its curve is above this.
constexpr float kSwitchLevel = 0.5F;

Access Number(float& number) {
  return {[&number] { return number; }, [&number](float value) { number = value; }};
}

Access Axis(SceneObject& object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2), int axis) {
  return {[&object, get, axis] { return (object.*get)()[axis]; },
          [&object, get, set, axis](float value) {
            // Reads the vector afresh and changes one axis, so that x and y can be driven by
            // separate properties without undoing each other.
            Vec2 vector = (object.*get)();
            vector[axis] = value;
            (object.*set)(vector);
          }};
}

template <class Owner>
Access Switch(Owner& owner, bool (Owner::*get)() const, void (Owner::*set)(bool)) {
  return {[&owner, get] { return (owner.*get)() ? 1.0F : 0.0F; },
          [&owner, set](float value) { (owner.*set)(value > kSwitchLevel); }};
}

Access Flash(Color& added) {
  return {[&added] { return added.r; }, [&added](float value) { added = {value, value, value, added.a}; }};
}

std::optional<Access> OfMaterial(Material& material, Channel channel) {
  switch (channel) {
    case Channel::red: return Number(material.tint.r);
    case Channel::green: return Number(material.tint.g);
    case Channel::blue: return Number(material.tint.b);
    case Channel::alpha: return Number(material.tint.a);
    case Channel::flash: return Flash(material.added);
    case Channel::scrollX: return Number(material.offset.x);
    case Channel::scrollY: return Number(material.offset.y);
    case Channel::grey: return Number(material.grey);
    case Channel::shine: return Number(material.shine);
    case Channel::scanLine: return Number(material.scanLine);
    default: return std::nullopt;
  }
}

std::optional<Access> Find(SceneObject& object, Channel channel) {
  switch (channel) {
    case Channel::x: return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0);
    case Channel::y: return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1);
    case Channel::scaleX: return Axis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0);
    case Channel::scaleY: return Axis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1);
    case Channel::turn:
      return Access{[&object] { return object.LocalRotation(); },
                    [&object](float degrees) { object.SetLocalRotation(degrees); }};
    case Channel::active: return Switch(object, &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    case Channel::collider:
      if (Component* collider = object.Get<Collider>()) {
        return Switch(*collider, &Component::IsEnabled, &Component::SetEnabled);
      }
      break;
    case Channel::fill:
      if (auto* image = object.Get<Image>()) return Number(image->fillAmount);
      break;
    case Channel::alpha:
      // A group takes precedence; without one, alpha falls through to the renderer's material.
      if (auto* group = object.Get<Group>()) return Number(group->alpha);
      break;
    default: break;
  }
  auto* renderer = object.Get<Renderer>();
  return renderer ? OfMaterial(renderer->material, channel) : std::nullopt;
}

}  // namespace

std::optional<Property> Property::Bind(SceneObject& object, Channel channel) {
  std::optional<Access> access = Find(object, channel);
  if (!access) return std::nullopt;
  return Property(object, channel, std::move(*access));
}

// Whatever is found there that this did not write is someone else's doing. A layout shifts a position from where it
// finds it; any other value is set outright.
void Property::NoteRest() {
  const float now = access.get();
  if (now == written) return;
  // With a rest of 10, driving 3 writes 13. If a layout then moves that to 15, the rest becomes 10
  // + (15 - 13) = 12, and driving 3 again gives 15. Before the first write there is nothing to
  // compare with, so the found value is the rest.
  rest = written && channel <= Channel::y ? rest + (now - *written) : now;
}

void Property::Drive(float value) {
  if (!owner) return;
  NoteRest();
  // Relies on the order of Channel: position and turn add to the rest, scales multiply it, and
  // later channels replace it.
  if (channel <= Channel::turn) {
    value += rest;
  } else if (channel <= Channel::scaleY) {
    value *= rest;
  }
  access.set(value);
  // Read back because the setter may change the value: a switch driven with 0.7 reads 1, and
  // keeping 0.7 would make NoteRest see a change by other code.
  written = access.get();
}

void Property::Release() {
  if (!owner || !written) return;
  NoteRest();
  // Cleared so that a later Drive takes its rest afresh.
  written.reset();
  access.set(rest);
}

}  // namespace tf
