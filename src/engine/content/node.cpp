#include "engine/content/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <istream>
#include <map>
#include <optional>
#include <set>
#include <streambuf>
#include <unordered_set>

#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

struct ReportedFaults {
  std::set<std::string> lines;
};

/// What one file may build. Each sits far above the shipped content (at most 32 entries in a list or map, 16 levels
/// and 2,000 values in a file), so that a file written by mistake or on purpose costs a few megabytes, never gigabytes.
constexpr std::size_t kMostEntries = 10'000;
constexpr int kMostValues = 100'000;
constexpr std::size_t kDeepest = 64;
/// How many values, and how much of their text, aliases may repeat in one file. Each alias stands for a copy of its
/// anchor, so a few nested ones could ask for billions; the shipped content repeats a few dozen short values.
constexpr int kMostRepeated = 1000;
constexpr std::size_t kMostRepeatedKilobytes = 64;
/// How far the parser may read past the last value that it gave. It holds what it has read until it knows what that
/// is, which for a list or map that might turn out to be a key costs a hundred bytes and more for each byte.
constexpr std::size_t kMostAheadKilobytes = 64;

/// Ends the reading of a file once its fault has been reported.
struct Refused {
  int line = 0;
};
/// Ends the reading of a file whose parser has read too far past the last value that it gave.
struct RanOn {};

/// Hands the text to the parser a few kilobytes at a time, as far as it is allowed.
class Window final : public std::streambuf {
 public:
  explicit Window(const std::string& text) : text(text) {}

  /// Lets the parser read up to `kMostAheadKilobytes` past what it has read so far.
  void AllowMore() { allowed = end + kMostAheadKilobytes * 1024; }

 protected:
  int_type underflow() override {
    if (end == text.size()) return traits_type::eof();
    if (end > allowed) throw RanOn{};
    constexpr std::size_t kStep = 4096;
    char* const start = const_cast<char*>(text.data()) + end;
    end = std::min(end + kStep, text.size());
    setg(start, start, const_cast<char*>(text.data()) + end);
    return traits_type::to_int_type(*start);
  }

 private:
  const std::string& text;
  std::size_t end = 0;
  std::size_t allowed = kMostAheadKilobytes * 1024;
};

struct Size {
  int values = 0;
  std::size_t bytes = 0;
};

void Measure(const Node& node, Size& size) {
  ++size.values;
  size.bytes += node.key.size() + node.text.size();
  for (const Node& item : node.items) Measure(item, size);
}

/// Builds nodes from the parser's events, and stops as soon as the file asks for more than the game could use.
class Builder final : public YAML::EventHandler {
 public:
  Builder(std::string_view file, Window& window) : file(file), window(window) {}

  Node TakeRoot() { return std::move(root); }
  /// Nothing, once the fault is reported.
  Node RefuseRunOn() const {
    const Node place = Here(lastLine);
    place.Fault(fmt::format("a value or comment runs on for more than {} KB", kMostAheadKilobytes));
    return {.file = file, .line = place.line};
  }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Place(Begin(mark), anchor); }

  void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                const std::string& value) override {
    Node node = Begin(mark);
    node.kind = Node::Kind::scalar;
    node.text = value;
    Place(std::move(node), anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Node node = Begin(mark);
    const auto found = anchors.find(anchor);
    if (found == anchors.end()) {
      // The anchor is still open: the alias stands inside it.
      node.Fault("an alias stands inside its own anchor");
      return Place(std::move(node), 0);
    }
    const int valuesBefore = repeated.values;
    Measure(found->second, repeated);
    if (repeated.values > kMostRepeated) Refuse(node, fmt::format("aliases repeat more than {} values", kMostRepeated));
    if (repeated.bytes > kMostRepeatedKilobytes * 1024) {
      Refuse(node, fmt::format("aliases repeat more than {} KB of text", kMostRepeatedKilobytes));
    }
    Count(node, repeated.values - valuesBefore - 1);
    Node copy = found->second;
    copy.key = std::move(node.key);
    copy.line = node.line;
    Place(std::move(copy), 0);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value /*style*/) override {
    Open(mark, Node::Kind::list, anchor);
  }
  void OnSequenceEnd() override { Close(); }

  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value /*style*/) override {
    Open(mark, Node::Kind::map, anchor);
  }
  void OnMapEnd() override {
    // Find would compare each key with all before it, which for a map of many keys takes minutes.
    std::unordered_set<std::string_view> keys;
    for (const Node& entry : open.back().node.items) {
      if (!keys.insert(entry.key).second) entry.Fault("the key is given twice");
    }
    Close();
  }

 private:
  struct Holder {
    Node node;
    YAML::anchor_t anchor = 0;
    /// A map's key, until its value comes.
    std::optional<Node> key;
  };

  [[noreturn]] static void Refuse(const Node& place, std::string_view message) {
    place.Fault(message);
    throw Refused{place.line};
  }

  void Count(const Node& place, int count) {
    values += count;
    if (values > kMostValues) Refuse(place, fmt::format("the file holds more than {} values", kMostValues));
  }

  /// A value's place: its key's line and text when it is a map's value.
  Node Here(int line) const {
    Node node{.file = file, .line = line};
    if (!open.empty() && open.back().key) {
      const Node& key = *open.back().key;
      node.key = key.IsScalar() ? key.text : "";
      node.line = key.line;
    }
    return node;
  }

  Node Begin(const YAML::Mark& mark) {
    window.AllowMore();
    lastLine = mark.line + 1;
    Node node = Here(lastLine);
    Count(node, 1);
    return node;
  }

  void Open(const YAML::Mark& mark, Node::Kind kind, YAML::anchor_t anchor) {
    Node node = Begin(mark);
    if (open.size() == kDeepest) Refuse(node, fmt::format("lists and maps nest more than {} deep", kDeepest));
    node.kind = kind;
    open.push_back({std::move(node), anchor, std::nullopt});
  }

  void Close() {
    Holder done = std::move(open.back());
    open.pop_back();
    Place(std::move(done.node), done.anchor);
  }

  void Place(Node node, YAML::anchor_t anchor) {
    if (anchor != 0) anchors.insert_or_assign(anchor, node);
    if (open.empty()) {
      root = std::move(node);
      return;
    }
    Holder& holder = open.back();
    if (holder.node.IsMap() && !holder.key) {
      holder.key = std::move(node);
      return;
    }
    holder.key.reset();
    if (holder.node.items.size() == kMostEntries) {
      Refuse(holder.node,
             fmt::format("a {} holds more than {} entries", holder.node.IsMap() ? "map" : "list", kMostEntries));
    }
    holder.node.items.push_back(std::move(node));
  }

  std::string_view file;
  Window& window;
  std::vector<Holder> open;
  std::map<YAML::anchor_t, Node> anchors;
  Node root{.file = file};
  int values = 0;
  Size repeated;
  int lastLine = 1;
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
  Window window(text);
  std::istream stream(&window);
  stream.exceptions(std::ios::badbit);
  Builder builder(file, window);
  try {
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    Node nothing{.file = file, .line = error.mark.line + 1};
    nothing.Fault("expected valid YAML: " + error.msg);
    return nothing;
  } catch (const RanOn&) {
    return builder.RefuseRunOn();
  } catch (const Refused& refused) {
    return Node{.file = file, .line = refused.line};
  }
  return builder.TakeRoot();
}

}  // namespace tf
