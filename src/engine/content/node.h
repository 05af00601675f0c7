#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

/// A value in a content file, with the place where it was written.
struct Node {
  enum class Kind : uint8_t { none, scalar, list, map };

  Kind kind = Kind::none;
  /// Its key in the map that holds it.
  std::string key;
  std::string text;
  /// The entries of a list or a map, in the order written.
  std::vector<Node> items;
  std::string_view file;
  int line = 0;

  bool IsNone() const { return kind == Kind::none; }
  bool IsScalar() const { return kind == Kind::scalar; }
  bool IsList() const { return kind == Kind::list; }
  bool IsMap() const { return kind == Kind::map; }

  /// A map's entry, or null.
  const Node* Find(std::string_view wanted) const;
  /// A list's items; any other value as a list of one; nothing as an empty list.
  std::vector<const Node*> AsList() const;
  /// A scalar that reports this node's place.
  Node WithText(std::string value) const;

  /// Logs "file:line: key: message" as an error, once however often the content is read.
  void Fault(std::string_view message) const;
  /// A fault that says what was expected and what stands there.
  void Expected(std::string_view what) const;
};

/// Reads YAML. `file` must outlive the nodes. Bad syntax is a fault and gives nothing.
Node ParseYaml(const std::string& text, std::string_view file);

}  // namespace tf
