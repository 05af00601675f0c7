/*
 * Turns content nodes into typed values: plain values, layers, references to objects and
 * components, and the fields of described types. The templates in the header pass names, casts and
 * function pointers to the `detail` functions here, which do the work without knowing the type.
 * Text that does not fit is reported at its node, and most readers then leave the value as it was.
 * Lookups that miss are also noted in Leaning, so that a fault which may follow from a damaged
 * file can be told from one that stands alone.
 */
#include "engine/content/read.h"

#include <fmt/format.h>

#include "engine/content/builder.h"
#include "engine/content/formula.h"
#include "engine/content/leaning.h"
#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/scene/component.h"

namespace tf {
namespace {

constexpr std::string_view kWildcardEnding = "/*";
constexpr std::string_view kLayersFile = "content/engine/layers.yaml";

// Reports the fault itself, so callers just handle null. An empty path, or a context without an
// object as in a record, counts as not found.
SceneObject* FindObject(const Node& node, std::string_view path, const ReadContext& context) {
  SceneObject* found = context.object && !path.empty() ? FindNearest(*context.object, path) : nullptr;
  if (found) return found;
  Global<Leaning>().MissedInBuilt(node);
  node.Expected("the name or path of an object in the same template");
  return nullptr;
}

std::vector<std::string> Matches(const Node& pattern, detail::Wildcard wildcard, const ReadContext& context) {
  const std::string_view holder = FolderOf(pattern.text);
  if (wildcard == detail::Wildcard::documents) {
    std::vector<std::string> found = Global<Library>().List(holder);
    // The documents lie in the holder's file of entries, or in its folder.
    for (const std::string& source : {fmt::format("content/{}.yaml", holder), fmt::format("content/{}", holder)}) {
      // Noted even when documents were found, since damage may have shortened the list.
      Global<Leaning>().Lean(pattern.file, source);
      if (found.empty()) Global<Leaning>().Missed(pattern, source);
    }
    // A file of documents that is gone would leave the list empty without a word.
    if (found.empty()) Global<Library>().FaultIfFileMissing(pattern, holder);
    return found;
  }
  std::vector<std::string> paths;
  if (const SceneObject* parent = FindObject(pattern, holder, context)) {
    for (const SceneObject* child : parent->Children()) paths.push_back(fmt::format("{}/{}", holder, child->name));
  }
  return paths;
}

}  // namespace

void Read(const Node& node, bool& value, const ReadContext& /*context*/) {
  // Lists and maps carry no text, so they fail here as well.
  if (node.text != "true" && node.text != "false") return node.Expected("true or false");
  value = node.text == "true";
}

void Read(const Node& node, int& value, const ReadContext& /*context*/) {
  const std::optional<double> number = ParseNumber(node.text);
  // Comparing with the converted number refuses 2.5 instead of rounding it.
  if (!number || *number != ToInt(*number)) return node.Expected("a whole number");
  value = ToInt(*number);
}

void Read(const Node& node, float& value, const ReadContext& /*context*/) {
  const std::optional<double> number = ParseNumber(node.text);
  // The range check precedes the cast because converting a double such as 1e39, beyond what a
  // float holds, is undefined.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return node.Expected("a number");
  value = static_cast<float>(*number);
}

void Read(const Node& node, std::string& value, const ReadContext& /*context*/) {
  // A key with nothing after it passes and reads as an empty text.
  if (node.IsList() || node.IsMap()) return node.Expected("a text");
  value = node.text;
}

void Read(const Node& node, Vec2& value, const ReadContext& /*context*/) {
  if (node.IsScalar()) {
    value = Vec2(ReadAs<float>(node));
  } else if (node.IsList() && node.items.size() == 2) {
    // A bad item reports its own fault and reads as 0, so the other coordinate is kept.
    value = {ReadAs<float>(node.items[0]), ReadAs<float>(node.items[1])};
  } else {
    node.Expected("[x, y] or one number");
  }
}

void Read(const Node& node, Color& value, const ReadContext& /*context*/) {
  const std::optional<Color> color = Color::Parse(node.text);
  if (!color) return node.Expected("a colour name, or \"#RRGGBB[AA]\" in quotes");
  value = *color;
}

void Read(const Node& node, Layer& value, const ReadContext& /*context*/) {
  const std::optional<Layer> layer = Layer::Find(node.text);
  if (!layer) {
    // The layer may be unknown because the layers file is damaged, so the miss is linked to that
    // file.
    Global<Leaning>().Missed(node, kLayersFile);
    return node.Expected("a layer of content/engine/layers.yaml");
  }
  value = *layer;
}

void Read(const Node& node, LayerMask& value, const ReadContext& /*context*/) {
  // Cleared first because the names are combined one by one. An unknown name ends the reading and
  // leaves the masks gathered before it; an empty node gives an empty mask.
  value = {};
  for (const Node* item : node.AsList()) {
    const std::optional<LayerMask> mask = LayerMask::Find(item->text);
    if (!mask) {
      Global<Leaning>().Missed(*item, kLayersFile);
      return item->Expected("a layer or a mask of content/engine/layers.yaml");
    }
    value = value | *mask;
  }
}

void Read(const Node& node, Ref<SceneObject>& value, const ReadContext& context) {
  // A miss sets the reference to null, even if it held an object before.
  value = FindObject(node, node.text, context);
}

void* detail::ReadComponentRef(const Node& node, const ComponentQuery& query, const std::type_info& type,
                               const ReadContext& context) {
  const auto [path, ordinal] = SplitOrdinal(node.text);
  const SceneObject* object = FindObject(node, path, context);
  if (!object) return nullptr;
  int seen = 0;
  for (const auto& component : object->Components()) {
    void* found = component->Cast(query);
    // Ordinals count from 1, and components that do not match the query are skipped: ordinal 2
    // gives the second match. The caller casts the pointer straight to its own type, so it must be
    // what Cast returned, not the component.
    if (found && ++seen == ordinal) return found;
  }
  Global<Leaning>().MissedInBuilt(node);
  node.Expected(fmt::format("an object that has a {} (this is {})", Registry::NameOf(type), object->Path()));
  return nullptr;
}

// Runs twice over the data: first the written entries, in their order, then the required fields.
// An empty node is let through so that its missing fields are still reported. `owner` must be of
// the type for which the fields were made, since their readers cast it back unchecked.
void detail::ReadFields(const Node& node, std::span<const Field> fields, void* owner, const ReadContext& context) {
  if (!node.IsMap() && !node.IsNone()) return node.Expected("a map of fields");
  for (const Node& entry : node.items) {
    const auto field = std::ranges::find(fields, entry.key, &Field::name);
    if (field != fields.end()) {
      field->read(entry, owner, context);
    } else if (entry.key != "type") {
      std::vector<std::string_view> names;
      for (const Field& known : fields) names.push_back(known.name);
      entry.Fault(fmt::format("unknown field; expected one of: {}", fmt::join(names, ", ")));
    }
  }
  for (const Field& field : fields) {
    // Looks for the key alone. A value that could not be read has had its own fault in the first
    // pass.
    if (field.mustBeSet && !node.Find(field.name)) {
      // A base may have set it.
      Global<Leaning>().MissedInBuilt(node);
      node.Fault(fmt::format("expected a value for {}", field.name));
    }
  }
}

std::optional<size_t> detail::ReadChoice(const Node& node, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, node.text);
  // The position serves as an index into the enum's values, so names and values must be in the
  // same order. The match is exact, including case.
  if (found != names.end()) return found - names.begin();
  node.Expected(fmt::format("one of: {}", fmt::join(names, ", ")));
  return std::nullopt;
}

std::vector<const Node*> detail::ListItems(const Node& node, Wildcard wildcard, const ReadContext& context,
                                           std::vector<std::unique_ptr<Node>>& storage) {
  std::vector<const Node*> items;
  for (const Node* item : node.AsList()) {
    if (wildcard == Wildcard::none || !item->text.ends_with(kWildcardEnding)) {
      items.push_back(item);
      continue;
    }
    for (std::string& match : Matches(*item, wildcard, context)) {
      // Owning pointers keep earlier nodes in place while `storage` grows. WithText keeps the
      // pattern's file and line, so a fault in a match points at the pattern.
      items.push_back(storage.emplace_back(std::make_unique<Node>(item->WithText(std::move(match)))).get());
    }
  }
  return items;
}

}  // namespace tf
