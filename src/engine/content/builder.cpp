/*
 * Builds a tree of scene objects from expanded content in three passes. The first creates the
 * objects and components and queues each component with its node, the second reads the queued
 * fields, and the third validates the components. Nodes are held by pointer between the passes, so
 * the source must stay in place until the build ends. The path search that bindings use and the
 * parsing of numbered keys are here too.
 */
#include "engine/content/builder.h"

#include <cctype>

#include "engine/content/formula.h"
#include "engine/content/leaning.h"
#include "engine/content/registry.h"
#include "engine/scene/global.h"
#include "engine/scene/world.h"

namespace tf {
namespace {

// Fields are read once the whole tree stands, so that a reference can point anywhere in it.
struct Unread {
  Component* component;
  const ComponentClass* componentClass;
  const Node* fields;
};

void Populate(SceneObject& object, const Node& source, std::vector<Unread>& unread);

// `CircleCollider` and `CircleCollider#2` name the same class. The number only keeps the keys of
// the map apart and is not used here: each key adds one component.
void AddComponent(SceneObject& object, const Node& entry, std::vector<Unread>& unread) {
  const ComponentClass* componentClass = Registry::FindComponent(SplitOrdinal(entry.key).name);
  if (!componentClass || !componentClass->add) return entry.Fault("expected a registered component class");
  unread.push_back({&componentClass->add(object), componentClass, &entry});
}

void AddChildren(SceneObject& object, const Node& children, std::vector<Unread>& unread) {
  if (!children.IsMap() && !children.IsNone()) return children.Expected("a map of objects by name");
  for (const Node& child : children.items) Populate(World::Create(child.key, &object), child, unread);
}

void SetProperty(SceneObject& object, const Node& entry) {
  if (entry.key == "active") return object.SetActive(ReadAs<bool>(entry));
  if (entry.key == "layer") return object.SetLayer(ReadAs<Layer>(entry));
  if (entry.key == "position") return object.SetLocalPosition(ReadAs<Vec2>(entry));
  if (entry.key == "rotation") return object.SetLocalRotation(ReadAs<float>(entry));
  if (entry.key == "scale") return object.SetLocalScale(ReadAs<Vec2>(entry));
  if (entry.key == "depth") return object.SetLocalDepth(ReadAs<float>(entry));
  if (entry.key == "mirror") return object.SetLocalMirror(ReadAs<bool>(entry));
  // Template and SceneFile read these.
  if (entry.key == "name" || entry.key == "wakeFirst" || entry.key == "startFirst") return;
  // Such as the fields of a record whose base, with its `type`, is not there.
  Global<Leaning>().MissedInBuilt(entry);
  entry.Fault(
      "unknown key; expected a component class, children, active, layer, position, rotation, scale, depth or mirror");
}

void Populate(SceneObject& object, const Node& source, std::vector<Unread>& unread) {
  if (!source.IsMap() && !source.IsNone()) return source.Expected("an object");
  for (const Node& entry : source.items) {
    // The case of the first letter alone tells a component from a property. An empty key yields
    // the terminator, which is not upper case, and the cast keeps isupper defined for bytes above
    // 127.
    if (std::isupper(static_cast<unsigned char>(entry.key.c_str()[0]))) {
      AddComponent(object, entry, unread);
    } else if (entry.key == "children") {
      AddChildren(object, entry, unread);
    } else {
      SetProperty(object, entry);
    }
  }
}

// Goes level by level, so the shallowest match wins. `searched` can still match by name but is not
// entered, because the caller has already looked beneath it. The loop uses an index because the
// queue grows while it runs.
SceneObject* FindBeneath(const SceneObject& top, std::string_view name, const SceneObject* searched) {
  std::vector<const SceneObject*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (SceneObject* child : queue[i]->Children()) {
      if (child->name == name) return child;
      if (child != searched) queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

SceneObject& BuildDormant(const Node& source, std::string name, BindingsSeen* bindingsSeen) {
  SceneObject& root = Global<World>().CreateDormant(std::move(name));
  std::vector<Unread> unread;
  Populate(root, source, unread);
  for (const auto& [component, componentClass, fields] : unread) {
    componentClass->read(*fields, *component, {&component->Object(), bindingsSeen});
  }
  // A loop of its own, so that Validate may look at other components and find their fields already
  // read.
  for (const Unread& built : unread) {
    if (const std::string fault = built.component->Validate(); !fault.empty()) {
      Global<Leaning>().MissedInBuilt(*built.fields);
      built.fields->Fault(fault);
    }
  }
  return root;
}

SceneObject* FindNearest(SceneObject& from, std::string_view path) {
  if (path.empty() || path.starts_with('.')) return from.Find(path);
  const std::string_view first = path.substr(0, path.find('/'));
  // `Door/Lock` splits into `Door` and `Lock`. For `Door` alone the bound gives 4 instead of 5, so
  // `rest` is empty; substr would throw on a start past the end.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  const SceneObject* searched = nullptr;
  // Each round looks beneath `around`, then at its own name, then moves to the parent and skips
  // the branch just done. The first match of `first` settles the search: if `rest` leads nowhere
  // from there, no farther object is tried.
  for (SceneObject* around = &from; around; searched = std::exchange(around, around->Parent())) {
    if (SceneObject* found = FindBeneath(*around, first, searched)) return found->Find(rest);
    if (around->name == first) return around->Find(rest);
  }
  return nullptr;
}

Ordinal SplitOrdinal(std::string_view text) {
  const size_t mark = text.find('#');
  if (mark == std::string_view::npos) return {text};
  // `Box#2` gives 2 and plain `Box` keeps the default of 1, while a number that cannot be read
  // gives 0, which is neither.
  return {text.substr(0, mark), ToInt(ParseNumber(text.substr(mark + 1)).value_or(0))};
}

void BuildLog::NoteInlineTemplate(const Node& source) {
  // Nodes are told apart by address, so a template met again is listed once. The checker keeps an
  // index into this list, so entries may only be added at the end.
  if (std::ranges::find(inlineTemplates, &source) == inlineTemplates.end()) inlineTemplates.push_back(&source);
}

}  // namespace tf
