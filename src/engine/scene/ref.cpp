/*
 * Lends each Referent a counter that is reused after it. A Ref born at 0 reads as null once the
 * destructor makes it 1, whoever holds the counter next.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <vector>

#include "platform/log.h"

namespace tf {
namespace {

struct Lives {
  // A deque, because growth leaves the lent addresses valid.
  std::deque<uint32_t> counters;
  std::vector<uint32_t*> free;
};

// Never destroyed: static handles may be read at any time.
Lives& AllLives() {
  static auto* lives = new Lives();
  return *lives;
}

uint32_t* TakeLife() {
  Lives& lives = AllLives();
  if (lives.free.empty()) return &lives.counters.emplace_back();
  uint32_t* life = lives.free.back();
  lives.free.pop_back();
  return life;
}

}  // namespace

Referent::Referent() : life(TakeLife()) {}

Referent::~Referent() {
  ++*life;
  AllLives().free.push_back(life);
}

void detail::FailOnEmptyRef() { Log::Fatal("an empty or dead reference was followed"); }

}  // namespace tf
