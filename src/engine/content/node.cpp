#include "engine/content/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

struct ReportedFaults {
  std::set<std::string> lines;
};

/// The lists and maps that a node lies in, innermost first.
struct Enclosing {
  const YAML::Node& node;
  const Enclosing* outer;
};

Node Convert(const YAML::Node& source, std::string_view file, const Enclosing* enclosing = nullptr) {
  Node node{.file = file, .line = source.Mark().line + 1};
  for (const Enclosing* step = enclosing; step; step = step->outer) {
    if (!step->node.is(source)) continue;
    node.Fault("an alias stands inside its own anchor");
    return node;
  }
  const Enclosing here{source, enclosing};
  if (source.IsScalar()) {
    node.kind = Node::Kind::scalar;
    node.text = source.Scalar();
  } else if (source.IsSequence()) {
    node.kind = Node::Kind::list;
    for (const YAML::Node& item : source) node.items.push_back(Convert(item, file, &here));
  } else if (source.IsMap()) {
    node.kind = Node::Kind::map;
    for (const auto& pair : source) {
      Node entry = Convert(pair.second, file, &here);
      entry.key = pair.first.Scalar();
      entry.line = pair.first.Mark().line + 1;
      if (node.Find(entry.key)) entry.Fault("the key is given twice");
      node.items.push_back(std::move(entry));
    }
  }
  return node;
}

}  // namespace

const Node* Node::Find(std::string_view wanted) const {
  const auto found = std::ranges::find(items, wanted, &Node::key);
  return IsMap() && found != items.end() ? &*found : nullptr;
}

std::vector<const Node*> Node::AsList() const {
  if (IsNone()) return {};
  if (!IsList()) return {this};
  std::vector<const Node*> list;
  for (const Node& item : items) list.push_back(&item);
  return list;
}

Node Node::WithText(std::string value) const { return {Kind::scalar, key, std::move(value), {}, file, line}; }

void Node::Fault(std::string_view message) const {
  const std::string report = fmt::format("{}:{}: {}{}{}", file, line, key, key.empty() ? "" : ": ", message);
  if (Global<ReportedFaults>().lines.insert(report).second) Log::Error("{}", report);
}

void Node::Expected(std::string_view what) const {
  const std::string found = IsScalar() ? "\"" + text + "\"" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
  Fault(fmt::format("expected {}, found {}", what, found));
}

Node ParseYaml(const std::string& text, std::string_view file) {
  try {
    return Convert(YAML::Load(text), file);
  } catch (const YAML::Exception& error) {
    Node nothing{.file = file, .line = error.mark.line + 1};
    nothing.Fault("expected valid YAML: " + error.msg);
    return nothing;
  }
}

}  // namespace tf
