#include "engine/content/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <unordered_set>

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

/// How many values aliases may repeat in one file. Each alias stands for a copy of its anchor, so a few nested ones
/// could ask for billions; the shipped content repeats a few dozen.
constexpr int kMostRepeated = 1000;

class Converter {
 public:
  explicit Converter(std::string_view file) : file(file) {}

  /// Nothing once aliases have repeated more than they may.
  Node Convert(const YAML::Node& source) {
    Node node = Convert(source, nullptr, false, source.Mark().line + 1);
    return overBudget ? Node{.file = file, .line = node.line} : node;
  }

 private:
  /// `holderLine` is the line of what holds the value, the nearest to an alias's own place that can be known; inside a
  /// copy, the line of the alias that made it.
  Node Convert(const YAML::Node& source, const Enclosing* enclosing, bool repeated, int holderLine) {
    Node node{.file = file, .line = source.Mark().line + 1};
    for (const Enclosing* step = enclosing; step; step = step->outer) {
      if (!step->node.is(source)) continue;
      node.Fault("an alias stands inside its own anchor");
      return node;
    }
    // An alias gives the very node of its anchor, which was met before at the same place.
    repeated = repeated || !written.insert(source.Mark().pos).second;
    if (overBudget || (repeated && ++repeatedCount > kMostRepeated)) {
      const Node place{.file = file, .line = holderLine};
      if (!overBudget) place.Fault(fmt::format("aliases repeat more than {} values", kMostRepeated));
      overBudget = true;
      return node;
    }
    const Enclosing here{source, enclosing};
    if (source.IsScalar()) {
      node.kind = Node::Kind::scalar;
      node.text = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind = Node::Kind::list;
      node.items.reserve(source.size());
      for (const YAML::Node& item : source) {
        node.items.push_back(Convert(item, &here, repeated, repeated ? holderLine : node.line));
      }
    } else if (source.IsMap()) {
      node.kind = Node::Kind::map;
      // Find would compare each key with all before it, which for a map of many keys takes minutes. The source holds
      // the texts.
      std::unordered_set<std::string_view> keys;
      node.items.reserve(source.size());
      for (const auto& pair : source) {
        const int keyLine = pair.first.Mark().line + 1;
        Node entry = Convert(pair.second, &here, repeated, repeated ? holderLine : keyLine);
        entry.key = pair.first.Scalar();
        entry.line = keyLine;
        if (!keys.insert(pair.first.Scalar()).second) entry.Fault("the key is given twice");
        node.items.push_back(std::move(entry));
      }
    }
    return node;
  }

  std::string_view file;
  /// The places of the values met so far.
  std::set<int> written;
  int repeatedCount = 0;
  bool overBudget = false;
};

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
    return Converter(file).Convert(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    Node nothing{.file = file, .line = error.mark.line + 1};
    nothing.Fault("expected valid YAML: " + error.msg);
    return nothing;
  }
}

}  // namespace tf
