#pragma once

#include <vector>

#include "engine/content/library.h"

namespace tf {

/// Works out a document's `params`, `extends`, `with`, `repeat` and `remove`, which leaves plain values.
/// `arguments` is the map given as `with:`, or nothing.
Node ExpandDocument(Document& document, const Node& arguments);

/// One scope for each time that `entry` is repeated; just `scope` if it is not.
std::vector<Scope> TurnsOf(const Node& entry, const Scope& scope);

/// Whether it has a parameter with no default, so that it cannot stand alone.
bool NeedsArguments(const Document& document);

}  // namespace tf
