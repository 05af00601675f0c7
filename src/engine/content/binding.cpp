/*
 * Turns text such as `path:Class.Operation(argument)` into calls when content is read, and carries
 * those calls out later. Parsing splits each item, resolves its class and operation through the
 * registry, and drops an item that fails after reporting it. Targets are not resolved at that
 * point: each call, and the content check, searches afresh from the calling object. A parsed item
 * keeps a pointer to the node it came from, so the content tree must outlive the bindings.
 */
#include "engine/content/binding.h"

#include "engine/content/builder.h"
#include "engine/content/leaning.h"
#include "engine/content/read.h"
#include "engine/content/registry.h"
#include "engine/scene/global.h"
#include "engine/scene/world.h"

namespace tf {
namespace {

constexpr std::string_view kSetActive = "SetActive";

// Takes what stands before `mark` off the front of `text`; nothing if there is no such mark.
std::string_view TakeUpTo(std::string_view& text, char mark) {
  const size_t at = text.find(mark);
  // `text` stays whole here, so an item without a path goes on to the class lookup unchanged.
  if (at == std::string_view::npos) return {};
  const std::string_view taken = text.substr(0, at);
  text.remove_prefix(at + 1);
  return taken;
}

// Widens step by step: up through the parents, then down from the caller and from each ancestor in
// turn, then the whole world. The last two count inactive objects, so a button can reach a panel
// that is still hidden.
void* FindNearestComponent(SceneObject& caller, const ComponentQuery& query) {
  if (void* above = caller.FirstInParents(query)) return above;
  for (const SceneObject* around = &caller; around; around = around->Parent()) {
    if (void* inside = around->FirstInChildren(query, Inactive::include)) return inside;
  }
  return World::First(query, Inactive::include);
}

}  // namespace

void Read(const Node& node, Bindings& value, const ReadContext& context) {
  value.Parse(node, context, Bindings::Value::none);
}

void Read(const Node& node, ValueBindings& value, const ReadContext& context) {
  value.Parse(node, context, ValueBindings::Value::supplied);
}

void Bindings::Parse(const Node& node, const ReadContext& context, Value value) {
  // Reading again replaces the earlier calls instead of adding to them.
  calls.clear();
  for (const Node* item : node.AsList()) {
    Binding binding{item};
    if (Parse(binding, value)) calls.push_back(std::move(binding));
  }
  // Comes last, when `calls` is complete. The content check goes through this list after the whole
  // tree is built and its targets can be found.
  if (context.object && context.bindingsSeen) context.bindingsSeen->emplace_back(context.object, *this);
}

bool Bindings::Parse(Binding& binding, Value value) {
  const Node& source = *binding.source;
  std::string_view text = source.text;
  // The argument comes off before the path and the class are split, so a colon or dot inside it
  // does no harm. In `Door:Lock.Set(1.5)` the bracket is at 13 of 18 characters, which leaves 3
  // from position 14: `1.5`.
  const size_t open = text.find('(');
  const bool hasArgument = open != std::string_view::npos && text.ends_with(')');
  if (hasArgument) {
    binding.argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  binding.path = TakeUpTo(text, ':');
  if (text != kSetActive) {
    binding.componentClass = Registry::FindComponent(TakeUpTo(text, '.'));
    if (binding.componentClass) binding.operation = binding.componentClass->FindOperation(text);
    if (!binding.operation) {
      source.Expected("Class.Operation, with an operation that the class describes");
      return false;
    }
  }
  const bool takesArgument = !binding.operation || binding.operation->checkArgument;
  // An argument that is not wanted is always refused. A missing one is refused only for plain
  // bindings, since a control with a value supplies it at the call.
  if (takesArgument != hasArgument && (hasArgument || value == Value::none)) {
    source.Expected(takesArgument ? "an argument in brackets" : "no argument");
    return false;
  }
  if (hasArgument && binding.operation) binding.operation->checkArgument(source.WithText(binding.argument));
  return true;
}

void Bindings::Call(SceneObject& caller, std::string_view value) const {
  for (const Binding& binding : calls) Call(binding, caller, value);
}

// With a path, only the object it leads to is queried; the wider search is for bindings without
// one. The result is untyped, and the class's own `upcast` turns it into a Component pointer.
Component* Bindings::FindTarget(const Binding& binding, SceneObject& caller) {
  const ComponentQuery& query = *binding.componentClass->query;
  void* found = nullptr;
  if (binding.path.empty()) {
    found = FindNearestComponent(caller, query);
  } else if (const SceneObject* object = FindNearest(caller, binding.path)) {
    found = object->First(query);
  }
  if (found) return binding.componentClass->upcast(found);
  Global<Leaning>().MissedInBuilt(*binding.source);
  binding.source->Expected("a component that " + caller.Path() + " can reach");
  return nullptr;
}

void Bindings::Call(const Binding& binding, SceneObject& caller, std::string_view value) {
  // A written argument wins over the value handed in. With 0.5 from a slider, `Class.Operation`
  // gets 0.5 and `Class.Operation(1)` gets 1.
  const Node argument = binding.source->WithText(binding.argument.empty() ? std::string(value) : binding.argument);
  const ReadContext context{&caller};
  if (!binding.operation) {
    SceneObject* object = FindNearest(caller, binding.path);
    if (!object) {
      Global<Leaning>().MissedInBuilt(*binding.source);
      return binding.source->Expected("an object that " + caller.Path() + " can reach");
    }
    object->SetActive(ReadAs<bool>(argument, context));
  } else if (binding.operation->isStatic) {
    binding.operation->call(nullptr, argument, context);
  } else if (Component* target = FindTarget(binding, caller)) {
    binding.operation->call(target, argument, context);
  }
}

// Searches as Call does but runs nothing. FindTarget reports a miss itself, so its result is
// dropped, and static operations have no target to look for.
void Bindings::CheckTargets(SceneObject& caller) const {
  for (const Binding& binding : calls) {
    if (!binding.operation) {
      ReadAs<Ref<SceneObject>>(binding.source->WithText(binding.path.empty() ? "." : binding.path), {&caller});
    } else if (!binding.operation->isStatic) {
      FindTarget(binding, caller);
    }
  }
}

}  // namespace tf
