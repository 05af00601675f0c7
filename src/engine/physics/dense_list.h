#pragma once

#include <utility>
#include <vector>

#include "engine/math/numbers.h"

namespace tf {

/// An item's place in a DenseList. It lives in the component that the item stands for.
struct DenseSlot {
  int index = -1;

  explicit operator bool() const { return index >= 0; }
};

/// A packed list that adds and removes in constant time. Its order depends only on the order of those calls.
template <class Item>
class DenseList {
 public:
  void Add(DenseSlot& slot, Item item) {
    slot.index = Count(items);
    items.push_back(std::move(item));
    slots.push_back(&slot);
  }

  /// Does nothing for a slot that is not listed.
  void Remove(DenseSlot& slot) {
    if (!slot) return;
    std::swap(items[slot.index], items.back());
    slots[slot.index] = slots.back();
    slots.back()->index = slot.index;
    slot = {};
    items.pop_back();
    slots.pop_back();
  }

  void Clear() {
    for (DenseSlot* slot : slots) *slot = {};
    items.clear();
    slots.clear();
  }

  Item& operator[](DenseSlot slot) { return items[slot.index]; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }

 private:
  std::vector<Item> items;
  std::vector<DenseSlot*> slots;
};

}  // namespace tf
