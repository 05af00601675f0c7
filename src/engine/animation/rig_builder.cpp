/*
 * Builds a rig from its content node. The listed bones are added first, each after its ancestors
 * and with a mirrored twin where it or its parent is paired; then the rest pose is measured, and
 * last the animations are read and tied to bone indices. That order matters, because measuring and
 * tying both look at the finished bones. The bones, the rest pose and the sheet positions are
 * parallel lists that grow together in Append.
 */
#include <fmt/format.h>

#include "engine/animation/animation_reader.h"
#include "engine/animation/rig.h"
#include "engine/content/leaning.h"
#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/scene/global.h"

namespace tf {
namespace {

constexpr std::string_view kNoSprite = "none";

BOOST_DEFINE_ENUM_CLASS(Facing, right, up)

/// What a bone has other than the sheet's part of its name, as it was drawn.
struct PartFields {
  std::string sprite;
  std::optional<Vec2> at;
  float turn = 0;
  Vec2 scale{1, 1};
  Color color;
  float glow = 0;

  DESCRIBE_FIELDS(PartFields, sprite, at, turn, scale, color, glow)
};

/// Stands for a key that is read from its node.
struct Unread {};
void Read(const Node& /*node*/, Unread& /*value*/, const ReadContext& /*context*/) {}

struct RigFields {
  std::string sheet;
  float scale = 1;
  Facing facing = Facing::right;
  std::vector<std::string> bones;
  std::vector<std::string> pairs;
  std::vector<std::string> hidden;
  std::map<std::string, PartFields> parts;
  Unread animations;
  Unread type;

  DESCRIBE_FIELDS(RigFields, sheet, scale, facing, bones, pairs, hidden, parts, animations, type)
};

bool MatchesAny(const std::vector<std::string>& targets, std::string_view name) {
  return std::ranges::any_of(targets, [name](const std::string& target) { return MatchesTarget(target, name); });
}

}  // namespace

/// Turns what content says of a rig into its bones and motions.
class RigBuilder {
 public:
  RigBuilder(const Node& node, Rig& rig) : node(node), rig(rig), fields(ReadAs<RigFields>(node)) {}

  void Build() {
    // The root has no name, sprite or parent, and its joint carries the scale of the whole figure.
    rig.bones = {{.joint = Affine::From({}, 0, Vec2(fields.scale))}};
    rig.rest.resize(1);
    sheetPositions.resize(1);
    for (const std::string& entry : fields.bones) {
      const int bone = Add(LeafOf(entry));
      // A bone without a sprite still moves its children but is never drawn.
      if (!rig.bones[bone].sprite) continue;
      rig.drawOrder.push_back(bone);
      if (HasTwin(bone)) rig.drawOrder.push_back(bone + 1);
    }
    for (const auto& [name, part] : fields.parts) {
      if (rig.BoneIndex(name) < 0) node.Fault(fmt::format("the part {} is not among the bones", name));
    }
    Measure();
    if (const Node* animations = node.Find("animations")) {
      for (const Node& entry : animations->items) rig.allMotions.push_back(Tie(ReadAnimation(entry, Cues::names)));
    }
  }

 private:
  // AddBeneath puts a twin directly after the bone it mirrors, so the next index is the only place
  // to look.
  bool HasTwin(int bone) const { return bone + 1 < Count(rig.bones) && rig.bones[bone + 1].isTwin; }

  // Adds the bone's ancestors first, wherever they stand in the list.
  int Add(std::string_view name) {
    if (const int known = rig.BoneIndex(name); known >= 0) return known;
    const auto entry = std::ranges::find_if(fields.bones, [name](const auto& bone) { return LeafOf(bone) == name; });
    // The depth counts the entries climbed so far and stops a loop of parents: with two bones that
    // each name the other as parent, the third call reaches depth 3 of 2 and faults instead of
    // recursing for ever. The root then stands in as the parent.
    if (entry == fields.bones.end() || ++depth > Count(fields.bones)) {
      node.Fault(fmt::format("expected {} among the bones, and not beneath itself", name));
      return 0;
    }
    const int parent = entry->find('/') != std::string::npos ? Add(FolderOf(*entry)) : 0;
    depth = 0;
    return AddBeneath(parent, std::string(name));
  }

  int AddBeneath(int parent, const std::string& name) {
    const PartFields part = fields.parts.contains(name) ? fields.parts.at(name) : PartFields();
    const Sprite sprite = ReadSprite(part.sprite.empty() ? name : part.sprite);
    // A bone with neither a position nor a sprite sits where its parent does, so its joint moves
    // nothing.
    const Vec2 position = part.at.value_or(sprite ? sprite.sheetPosition() : sheetPositions[parent]);
    Rig::Bone bone{name,     parent,
                   false,    Affine::From(position - sheetPositions[parent]),
                   sprite,   Affine::From({}, part.turn, part.scale),
                   part.glow};
    Rig::BonePose rest;
    rest[Channel::red] = part.color.r;
    rest[Channel::green] = part.color.g;
    rest[Channel::blue] = part.color.b;
    rest[Channel::alpha] = MatchesAny(fields.hidden, name) ? 0 : part.color.a;

    const int index = Count(rig.bones);
    const bool parentIsPaired = HasTwin(parent);
    Append(bone, rest, position);
    if (parentIsPaired) {
      // The twin hangs from the parent's twin and keeps the same joint. The mirroring is already
      // in the parent's transform, and a second one would undo it.
      ++bone.parent;
    } else if (MatchesAny(fields.pairs, name)) {
      const Affine mirror = Affine::From({}, 0, fields.facing == Facing::right ? Vec2(1, -1) : Vec2(-1, 1));
      // Goes from the bone's frame to the sheet, mirrors there, then enters the parent's frame.
      // Facing right, with the parent at (2, 1) and the bone at (5, 4), the bone's joint moves by
      // (3, 3), while the twin's origin goes to (5, -4) and so to (3, -5).
      bone.joint = Affine::From(-sheetPositions[parent]) * mirror * Affine::From(position);
    } else {
      return index;
    }
    bone.isTwin = true;
    Append(bone, rest, position);
    return index;
  }

  void Append(const Rig::Bone& bone, const Rig::BonePose& rest, Vec2 sheetPosition) {
    rig.bones.push_back(bone);
    rig.rest.push_back(rest);
    sheetPositions.push_back(sheetPosition);
  }

  Sprite ReadSprite(const std::string& name) const {
    if (name == kNoSprite) return {};
    const std::string path = name.find('/') != std::string::npos ? name : fields.sheet + "/" + name;
    Sprite sprite = Sprite::FindFor(node, path);
    if (!sprite) node.Fault("there is no sprite " + path);
    return sprite;
  }

  void Measure() {
    const std::vector<Affine> placed = rig.Place(rig.rest, {});
    for (const int bone : rig.drawOrder) {
      const auto [low, high] = rig.bones[bone].sprite.bounds();
      // The farthest point of a transformed rectangle is one of its corners, so four points are
      // enough. Hidden bones count too, since alpha is not looked at.
      for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        rig.restRadius = std::max(rig.restRadius, Length((placed[bone] * rig.bones[bone].fit).Point(corner)));
      }
    }
  }

  // In the order of the track's targets; twins are left out.
  std::vector<int> BonesOf(const Animation::Track& track) const {
    if (track.targets.empty()) return {0};
    std::vector<int> found;
    for (const std::string& target : track.targets) {
      // Starts after the root, so a wildcard never takes it in; only a track without targets
      // drives the root.
      for (int i = 1; i < Count(rig.bones); ++i) {
        if (!rig.bones[i].isTwin && MatchesTarget(target, rig.bones[i].name)) found.push_back(i);
      }
      // A wildcard may match nothing, but a plain name has to be a bone.
      if (!target.ends_with('*') && rig.BoneIndex(target) < 0) {
        track.source->WithText(target).Expected("a bone of the rig " + rig.name);
      }
    }
    return found;
  }

  Rig::Motion Tie(Animation animation) const {
    std::vector<Rig::Motion::Drive> drives;
    for (const Animation::Track& track : animation.tracks) {
      if (track.channel >= Channel::fill) {
        track.source->Fault("expected a property that bones have");
        continue;
      }
      // Counts the track's bones for CurveFor. A twin shares the number of the bone it mirrors and
      // is told apart by the second argument.
      int index = 0;
      for (const int bone : BonesOf(track)) {
        // A later track replaces an earlier one, such as the wildcard track of a base rig.
        const int last = HasTwin(bone) ? bone + 1 : bone;
        // Leaves at most one drive for a bone and channel. Two of them would both be blended in by
        // Apply, which gives a wrong mix at weights below 1.
        std::erase_if(drives, [&](const Rig::Motion::Drive& old) {
          return old.channel == track.channel && old.bone >= bone && old.bone <= last;
        });
        for (int i = bone; i <= last; ++i) drives.push_back({i, track.channel, track.CurveFor(index, i > bone)});
        ++index;
      }
    }
    return {std::move(animation), std::move(drives)};
  }

  const Node& node;
  Rig& rig;
  const RigFields fields;
  // The unmirrored sheet position of each bone, by bone index; a twin has the same one as its
  // original.
  std::vector<Vec2> sheetPositions;
  int depth = 0;
};

void Read(const Node& node, Rig& rig, const ReadContext& /*context*/) {
  RigBuilder(node, rig).Build();
  // A rig is one whole: a base that is not there leaves it without bones, parts or its sheet.
  Global<Leaning>().MissedInBuilt(node);
}

}  // namespace tf
