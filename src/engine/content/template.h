#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace tf {

class SceneObject;
struct Document;
struct Node;
struct ReadContext;

/// Names an authored tree of objects that can be copied into the scene. Cheap to copy; equal when it is the same tree.
class Template {
 public:
  Template() = default;

  /// Logs an error and gives an empty handle when there is no such document.
  static Template Load(std::string_view path);

  /// A new copy, which has woken by the time it is returned. Its authored placement is local to `parent`.
  /// An empty handle gives null.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;
  /// The same at a world position, set before it wakes.
  SceneObject* Instantiate(Vec2 position, SceneObject* parent = nullptr) const;

  /// What its copies are called: its `name:`, or else the last step of its path.
  std::string Name() const;

  explicit operator bool() const { return document || inlined; }
  /// Only for use as a key: the order changes from one launch to the next.
  friend auto operator<=>(const Template&, const Template&) = default;

 private:
  friend void Read(const Node& node, Template& value, const ReadContext& context);

  const Node& Source() const;
  SceneObject* Build(SceneObject* parent) const;

  Document* document = nullptr;
  const Node* inlined = nullptr;
};

}  // namespace tf
