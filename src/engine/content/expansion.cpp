/*
 * Rewrites a document as written into plain values, by recursion over its nodes. ExpandDocument
 * settles the parameters in a scope; ExpandMap then merges the bases in order and lays the map's
 * own items on top, with scalars filled from the scope. A base with arguments comes back through
 * ExpandDocument, so chains of bases unfold in the same way. Arguments that a document does not
 * declare travel on to its bases, and are a fault once there is no base left.
 */
#include "engine/content/expansion.h"

#include <algorithm>

#include "engine/content/leaning.h"
#include "engine/math/numbers.h"
#include "engine/scene/global.h"

namespace tf {
namespace {

constexpr std::string_view kRequired = "required";
constexpr std::string_view kRemove = "remove";

Node Expand(const Node& node, const Scope& scope);

// These keys steer the expansion and are not copied into its result, so content cannot use them as
// ordinary names.
bool IsDirective(const Node& entry) {
  return entry.key == "extends" || entry.key == "with" || entry.key == "repeat" || entry.key == "params";
}

// Keeps the file and line, so that later faults still point at the written text.
Node EmptyLike(const Node& node) { return {node.kind, node.key, {}, {}, node.file, node.line}; }

// What they would take away is not in the base, which may be damaged.
void NoteLeftOverRemovals(const Node& node) {
  if (node.text == kRemove) Global<Leaning>().MissedInBases(node);
  for (const Node& item : node.items) NoteLeftOverRemovals(item);
}

// Maps merge key by key and keep the base's order; anything else is replaced.
void Merge(Node& base, Node over) {
  // Over `{health: 10, drops: [coin, gem]}`, a map `{drops: [key]}` gives `{health: 10, drops:
  // [key]}`: maps are joined, but a list is replaced whole.
  if (!base.IsMap() || !over.IsMap()) {
    base = std::move(over);
    return;
  }
  // The merged map takes the place of the overriding one, so a fault in it points there and not at
  // the base.
  base.file = over.file;
  base.line = over.line;
  for (Node& entry : over.items) {
    const auto inherited = std::ranges::find(base.items, entry.key, &Node::key);
    if (inherited == base.items.end()) {
      if (Global<Leaning>().noting) NoteLeftOverRemovals(entry);
      base.items.push_back(std::move(entry));
    } else if (entry.text == kRemove) {
      base.items.erase(inherited);
    } else {
      Merge(*inherited, std::move(entry));
    }
  }
}

void AppendExpanded(Node& holder, const Node& item, const Scope& scope) {
  Node value = Expand(item, scope);
  // A parameter left empty takes its key with it, so the base's value or the default holds.
  if (value.IsNone() && item.IsScalar()) return;
  // Keys are filled from the same scope as values, which is how a repeated entry gets a new name
  // each turn.
  value.key = holder.IsMap() ? scope.FillText(item.key, item) : holder.key;
  if (holder.Find(value.key)) value.Fault("the key is given twice; a repeated entry needs $i or $n in its key");
  holder.items.push_back(std::move(value));
}

Node ExpandItems(const Node& node, const Scope& scope) {
  Node holder = EmptyLike(node);
  for (const Node& item : node.items) {
    if (IsDirective(item)) continue;
    if (item.Find("repeat")) {
      // Each turn expands the whole item again in its own scope. The `repeat` key inside it is
      // dropped as a directive, so it does not multiply again.
      for (const Scope& turn : TurnsOf(item, scope)) AppendExpanded(holder, item, turn);
    } else {
      AppendExpanded(holder, item, scope);
    }
  }
  return holder;
}

Node ExpandBase(const Node& path, const Node& arguments) {
  Document* base = Global<Library>().Find(path.text, &path);
  // A base still being expanded means a circle: if Door extends Gate and Gate extends Door, the
  // second visit to Door ends here. The empty map returned lets the rest of the merge go on.
  if (!base || base->expanding) {
    if (base || !Global<Library>().FaultIfFileMissing(path, path.text)) {
      path.Expected(base ? "a base that does not extend itself" : "the path of a document");
    }
    return {Node::Kind::map};
  }
  // The content check reads this mark to tell documents that serve as bases from those that must
  // stand alone.
  base->extended = true;
  // The library's expansion holds only for a base used without arguments; otherwise the base is
  // worked out anew for the ones given.
  return arguments.items.empty() && !NeedsArguments(*base) ? Global<Library>().Expanded(*base)
                                                           : ExpandDocument(*base, arguments);
}

// Moves out of `arguments` what the base declares in its own `params`; parameters of that base's
// own bases do not count. A base that cannot be found takes nothing.
Node TakeDeclared(Node& arguments, const Node& basePath) {
  Node taken = EmptyLike(arguments);
  const Document* base = Global<Library>().Find(basePath.text);
  const Node* params = base ? base->written->Find("params") : nullptr;
  if (!params) return taken;
  const auto isDeclared = [params](const Node& argument) { return params->Find(argument.key) != nullptr; };
  std::ranges::copy_if(arguments.items, std::back_inserter(taken.items), isDeclared);
  std::erase_if(arguments.items, isDeclared);
  return taken;
}

// `arguments` are those that a document was given and does not declare: they go on to its base.
Node ExpandMap(const Node& node, const Scope& scope, Node arguments) {
  const Node* extends = node.Find("extends");
  if (const Node* with = node.Find("with"); with && !with->IsMap()) {
    // Else its base would quietly take its defaults.
    with->Expected("a map of arguments");
  } else if (with) {
    // `with` is expanded in this document's scope, so it can pass the document's own parameters
    // on. Arguments from outside are merged over it and win.
    Node own = Expand(*with, scope);
    Merge(own, std::move(arguments));
    arguments = std::move(own);
  }
  if (!extends) {
    for (const Node& argument : arguments.items) argument.Fault("expected a parameter that the base declares");
    return ExpandItems(node, scope);
  }
  Node merged{Node::Kind::map};
  const Node bases = Expand(*extends, scope);
  // Of several bases, each later one takes the arguments that it declares, and the first takes the rest.
  const std::vector<const Node*> paths = bases.AsList();
  std::vector<Node> shares(paths.size());
  // Runs backwards so that the last base to declare a name gets it. With bases Body, Tint and Glow
  // and arguments size, color and power, where Tint and Glow both declare color and Glow declares
  // power, Glow takes color and power, Tint takes nothing and Body gets size.
  for (int i = Count(paths) - 1; i >= 0; --i) shares[i] = i > 0 ? TakeDeclared(arguments, *paths[i]) : arguments;
  // A base that is not there may have declared any of them.
  const auto missing = [](const Node* path) { return !Global<Library>().Find(path->text); };
  if (Global<Leaning>().noting && std::ranges::any_of(paths, missing)) {
    for (const Node& argument : arguments.items) Global<Leaning>().Missed(argument, node.file);
  }
  // The order decides who wins: a later base overrides an earlier one, and the map's own items,
  // merged last, override them all.
  for (int i = 0; i < Count(paths); ++i) Merge(merged, ExpandBase(*paths[i], shares[i]));
  Merge(merged, ExpandItems(node, scope));
  return merged;
}

Node NoArguments(const Node& place) { return {Node::Kind::map, {}, {}, {}, place.file, place.line}; }

Node Expand(const Node& node, const Scope& scope) {
  if (node.IsScalar()) return scope.Fill(node);
  return node.IsMap() ? ExpandMap(node, scope, NoArguments(node)) : ExpandItems(node, scope);
}

}  // namespace

Node ExpandDocument(Document& document, const Node& arguments) {
  const Node& written = *document.written;
  if (!written.IsMap()) {
    written.Expected("a map");
    return NoArguments(written);
  }
  // Guards against circles until it is cleared below. A return added in between would have to
  // clear it too, or the document would be refused as a base from then on.
  document.expanding = true;
  // Works on a copy, so the parameters of this use do not reach the next one.
  Scope scope = document.scope;
  Node undeclared = arguments.IsMap() ? arguments : NoArguments(written);
  if (const Node* params = written.Find("params")) {
    for (const Node& param : params->items) {
      const Node* given = arguments.Find(param.key);
      if (!given && param.text == kRequired) {
        (arguments.IsMap() ? arguments : param).Fault("expected the parameter " + param.key + " of " + document.path);
      }
      // Parameters are settled in written order, so a default can build on an earlier one: after
      // `width: 4`, `half: $(width / 2)` gives 2. A given value is taken as it is, since the
      // extending map has already expanded it.
      scope.Define(param.key, given ? *given : Expand(param, scope));
      std::erase_if(undeclared.items, [&param](const Node& argument) { return argument.key == param.key; });
    }
  }
  Node expanded = ExpandMap(written, scope, std::move(undeclared));
  expanded.key.clear();
  document.expanding = false;
  return expanded;
}

std::vector<Scope> TurnsOf(const Node& entry, const Scope& scope) {
  const Node* repeat = entry.Find("repeat");
  // The value of `repeat` is expanded first, so the number of turns can come from a parameter.
  return repeat ? scope.Turns(Expand(*repeat, scope)) : std::vector{scope};
}

// Looks only at the document's own `params`, and only for a default that is exactly the word
// `required`.
bool NeedsArguments(const Document& document) {
  const Node* params = document.written->Find("params");
  return params && std::ranges::find(params->items, kRequired, &Node::text) != params->items.end();
}

}  // namespace tf
