#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Component;
class SceneObject;
struct ComponentClass;
struct Node;
struct Operation;
struct ReadContext;

/// Operations that content has named for a button or an animation event to call: one or a list of
/// `Class.Operation`, `Class.Operation(argument)`, `path:Class.Operation` or `path:SetActive(false)`.
/// Names and arguments are checked at load. The component is looked for at each call, nearest to the caller first,
/// so a template may bind to something in the scene that holds it.
class Bindings {
 public:
  /// `value` goes to operations that take an argument and were given none.
  void Call(SceneObject& caller, std::string_view value = {}) const;
  bool IsEmpty() const { return calls.empty(); }

  /// Reports the calls that would find nothing to call from `caller`.
  void CheckTargets(SceneObject& caller) const;

 protected:
  enum class Value { none, supplied };
  void Parse(const Node& node, const ReadContext& context, Value value);

 private:
  friend void Read(const Node& node, Bindings& value, const ReadContext& context);

  struct Binding {
    const Node* source = nullptr;
    std::string path;
    std::string argument;
    /// Both null for SetActive.
    const ComponentClass* componentClass = nullptr;
    const Operation* operation = nullptr;
  };

  static bool Parse(Binding& binding, Value value);
  static Component* FindTarget(const Binding& binding, SceneObject& caller);
  static void Call(const Binding& binding, SceneObject& caller, std::string_view value);

  std::vector<Binding> calls;
};

/// Bindings of a control that has a value to hand over, such as a slider.
class ValueBindings : public Bindings {
  friend void Read(const Node& node, ValueBindings& value, const ReadContext& context);
};

}  // namespace tf
