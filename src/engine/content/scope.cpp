/*
 * Fills `$names` and formulas into content text and spreads a `repeat:` into one Scope per turn.
 * Values sit in a list that is searched from the back, so defining a name again hides the older
 * value without removing it. Each turn starts as a full copy of the scope round it, so what it
 * defines stays out of its siblings.
 */
#include "engine/content/scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/content/formula.h"
#include "engine/math/numbers.h"

namespace tf {
namespace {

// The length of the bracketed stretch that `text` begins with, or all of it when it never closes.
size_t BracketLength(std::string_view text) {
  // In "(a*(b+1))x" the depth is back to zero at index 8, so the length is 9.
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += static_cast<int>(text[i] == '(') - static_cast<int>(text[i] == ')');
    if (depth == 0) return i + 1;
  }
  return text.size();
}

}  // namespace

void Scope::Define(std::string name, Node value) {
  value.key = std::move(name);
  values.push_back(std::move(value));
}

const Node* Scope::Find(std::string_view name) const {
  const auto found = std::ranges::find(values.rbegin(), values.rend(), name, &Node::key);
  return found == values.rend() ? nullptr : &*found;
}

Node Scope::Fill(const Node& scalar) const {
  // Returning the node itself lets `$item` stand for a whole map or list, which text could not
  // carry.
  const Node* whole = scalar.text.starts_with('$') ? Find(std::string_view(scalar.text).substr(1)) : nullptr;
  return whole ? *whole : scalar.WithText(FillText(scalar.text, scalar));
}

std::string Scope::FillText(std::string_view text, const Node& place) const {
  std::string filled;
  // With i at 2, "a$(i+1)b" gives "a3b". Filled-in text is not searched again, so a `$` inside a
  // value stays as it is.
  for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
    filled += text.substr(0, mark);
    text.remove_prefix(mark + 1);
    const std::string_view formula = text.starts_with('(') ? text.substr(0, BracketLength(text)) : LeadingName(text);
    filled += Evaluate(formula, place);
    text.remove_prefix(formula.size());
  }
  return filled += text;
}

std::string Scope::Evaluate(std::string_view formula, const Node& place) const {
  const bool bracketed = formula.starts_with('(') && formula.ends_with(')');
  const Node* named = Find(bracketed ? formula.substr(1, formula.size() - 2) : formula);
  // A plain value is copied as text and not as a number, so words work and "007" keeps its zeros.
  if (named && named->items.empty()) return named->text;

  const std::optional<double> number = EvaluateFormula(formula, [this](std::string_view name) {
    const Node* value = Find(name);
    return value ? ParseNumber(value->text) : std::nullopt;
  });
  if (!number) place.Fault(fmt::format("expected a parameter or a formula over parameters, found ${}", formula));
  // Adding 0.0 turns a negative zero into plain 0. After a fault the text still gets a "0".
  return fmt::format("{:.9g}", number.value_or(0) + 0.0);
}

std::vector<Scope> Scope::CountedTurns(const Node& count, const std::string& name) const {
  const std::optional<double> number = ParseNumber(count.text);
  if (!number || *number < 0 || *number != std::floor(*number)) {
    count.Expected("a count, a list, or a map of counts");
    return {};
  }
  std::vector<Scope> turns(ToInt(*number), *this);
  for (int i = 0; i < Count(turns); ++i) turns[i].Define(name, count.WithText(std::to_string(i)));
  return turns;
}

std::vector<Scope> Scope::Turns(const Node& repeat) const {
  std::vector<Scope> turns;
  if (repeat.IsList()) {
    for (const Node& item : repeat.items) {
      Scope& turn = turns.emplace_back(*this);
      turn.Define("item", item);
      if (!item.IsMap()) continue;
      for (const Node& entry : item.items) turn.Define(entry.key, entry);
    }
  } else if (repeat.IsMap()) {
    // Starts from one turn and multiplies it by each axis: {x: 2, y: 3} gives 2 turns, then 6,
    // with y changing fastest. The exchange empties `turns` so that it can be refilled while the
    // old ones are walked.
    turns = {*this};
    for (const Node& axis : repeat.items) {
      for (const Scope& outer : std::exchange(turns, {})) {
        std::ranges::move(outer.CountedTurns(axis, axis.key), std::back_inserter(turns));
      }
    }
  } else {
    turns = CountedTurns(repeat, "i");
  }
  // Set last, so these hide an axis or an item entry called `i` or `n`. They count over all turns:
  // the last of six has i = 5 and n = 6.
  for (int i = 0; i < Count(turns); ++i) {
    turns[i].Define("i", repeat.WithText(std::to_string(i)));
    turns[i].Define("n", repeat.WithText(std::to_string(i + 1)));
  }
  return turns;
}

}  // namespace tf
