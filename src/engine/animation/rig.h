#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/content/record.h"
#include "engine/render/draw_list.h"

namespace tf {

struct ReadContext;

/// A cut-out figure: a tree of bones, each with a sprite, and the animations that move them. See docs/animation.md.
class Rig : public Record {
 public:
  static constexpr int kBoneChannels = static_cast<int>(Channel::fill);

  /// The channels of one bone. The default is its rest.
  struct BonePose {
    std::array<float, kBoneChannels> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};

    float& operator[](Channel channel) { return values[static_cast<int>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<int>(channel)]; }
  };
  /// One for each bone.
  using Pose = std::vector<BonePose>;

  /// An animation with its tracks tied to this rig's bones.
  struct Motion {
    struct Drive {
      int bone;
      Channel channel;
      Curve curve;
    };

    Animation animation;
    std::vector<Drive> drives;

    void Apply(float progress, float weight, Pose& pose) const;
  };

  const Motion* Find(std::string_view name) const;
  const std::vector<Motion>& motions() const { return allMotions; }
  /// The index of a bone in a pose, or -1. The mirrored one of a pair follows the one that was drawn.
  int BoneIndex(std::string_view name) const;
  const Pose& restPose() const { return rest; }
  /// No pose is expected to show further than this from the origin.
  float reach() const { return restRadius * kReachMargin; }
  /// How far the rest pose shows from the origin.
  float radius() const { return restRadius; }

  /// The transform from each bone to the world.
  std::vector<Affine> Place(const Pose& pose, const Affine& toWorld) const;
  void Draw(const Pose& pose, const Affine& toWorld, const Material& material, DrawList& list) const;

 private:
  friend class RigBuilder;

  static constexpr float kReachMargin = 2;

  struct Bone {
    std::string name;
    int parent = -1;
    bool isTwin = false;
    /// From its own frame at rest to its parent's.
    Affine joint;
    Sprite sprite;
    /// Places the sprite in the bone, and is not handed down to other bones.
    Affine fit;
    float glow = 0;
  };

  /// The root first, and every parent before its children.
  std::vector<Bone> bones;
  std::vector<int> drawOrder;
  Pose rest;
  float restRadius = 0;
  std::vector<Motion> allMotions;

  DESCRIBE(Rig, Record)
};

void Read(const Node& node, Rig& rig, const ReadContext& context);

}  // namespace tf
