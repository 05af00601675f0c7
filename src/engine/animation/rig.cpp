/*
 * Mixes motions into a pose and draws the posed figure. Motion::Apply blends curve values into the
 * pose, Place turns the pose into a world transform for each bone, and Draw combines those
 * transforms with the bones' colours. A pose must have an entry for each bone, in the order of the
 * bones.
 */
#include "engine/animation/rig.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Rig);

void Rig::Motion::Apply(float progress, float weight, Pose& pose) const {
  for (const Drive& drive : drives) {
    float& value = pose[drive.bone][drive.channel];
    // Blends from what earlier motions left in the pose: weight 1 replaces it, and weight 0.25
    // takes a value of 10 towards 20 only as far as 12.5.
    value = Lerp(value, drive.curve.At(progress), weight);
  }
}

const Rig::Motion* Rig::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(allMotions, [name](const Motion& motion) { return motion.animation.name == name; });
  return found == allMotions.end() ? nullptr : &*found;
}

int Rig::BoneIndex(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<Affine> Rig::Place(const Pose& pose, const Affine& toWorld) const {
  std::vector<Affine> placed;
  placed.reserve(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& bone = pose[i];
    const Affine moved = Affine::From({bone[Channel::x], bone[Channel::y]}, bone[Channel::turn],
                                      {bone[Channel::scaleX], bone[Channel::scaleY]});
    // The parent's transform must already be in the list, which holds because parents stand before
    // their children.
    placed.push_back((i == 0 ? toWorld : placed[bones[i].parent]) * bones[i].joint * moved);
  }
  return placed;
}

// The root's colour and flash are the whole figure's.
void Rig::Draw(const Pose& pose, const Affine& toWorld, const Material& material, DrawList& list) const {
  const auto colorOf = [](const BonePose& bone) {
    return Color{bone[Channel::red], bone[Channel::green], bone[Channel::blue], Clamp01(bone[Channel::alpha])};
  };
  const std::vector<Affine> placed = Place(pose, toWorld);
  const Material whole = material.Tinted(colorOf(pose[0]));
  for (const int i : drawOrder) {
    const BonePose& bone = pose[i];
    // Hides this bone alone; its children are already placed and go by their own alpha.
    if (bone[Channel::alpha] <= 0) continue;
    const float flash = bone[Channel::flash] + pose[0][Channel::flash];
    Material look = whole;
    look.tint = whole.tint * colorOf(bone);
    look.added = Lerp(whole.added, kWhite, flash);
    look.offset += Vec2(bone[Channel::scrollX], bone[Channel::scrollY]);
    look.glow = std::max(look.glow, bones[i].glow);
    list.Draw(bones[i].sprite, placed[i] * bones[i].fit, look);
  }
}

}  // namespace tf
