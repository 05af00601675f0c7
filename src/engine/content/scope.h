#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace tf {

/// The `$names` that a stretch of content can use: its document's parameters and the counters of the repeats round it.
class Scope {
 public:
  /// A later value hides an earlier one of the same name.
  void Define(std::string name, Node value);

  /// A scalar with its `$name` and `$(formula)` filled in. One that is just `$name` takes that value whole.
  Node Fill(const Node& scalar) const;
  std::string FillText(std::string_view text, const Node& place) const;

  /// One scope for each turn of a `repeat:`, whose value has been filled in.
  std::vector<Scope> Turns(const Node& repeat) const;

 private:
  const Node* Find(std::string_view name) const;
  std::string Evaluate(std::string_view formula, const Node& place) const;
  std::vector<Scope> CountedTurns(const Node& count, const std::string& name) const;

  std::vector<Node> values;
};

}  // namespace tf
