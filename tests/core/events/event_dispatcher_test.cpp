/*
 * Checks two event buses: EventDispatcher, keyed by EventID, and NamedEventDispatcher, keyed by a
 * string. Listeners are registered together with an owner, here the Ear component, and the tests
 * post events and count what arrives. They settle how argument types, repeated registration, the
 * owner's state and a scene unload decide whether a listener still runs.
 */
#include "core/events/event_dispatcher.h"

#include "core/events/named_event_dispatcher.h"
#include "core/save/ids.h"
#include "engine/scenes.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

class Ear : public Component {
 public:
  void Count() { ++count; }
  void Hear(HeroID hero) { heroes.push_back(hero); }

  int count = 0;
  std::vector<HeroID> heroes;
};

class EventDispatcherTest : public EngineTest {
 protected:
  Ear& ear = World::Create("ear").Add<Ear>();
};

TEST_F(EventDispatcherTest, HandsOverTheArgumentAndReportsAWrongType) {
  EventDispatcher::AddEvent(EventID::HeroUnlocked, &ear, &Ear::Hear);
  EventDispatcher::PostEvent(EventID::HeroUnlocked, HeroID::hero3);
  // No listener was added for this event, so hero4 must not turn up in the list.
  EventDispatcher::PostEvent(EventID::HeroLevelChanged, HeroID::hero4);

  const LogCapture log;
  // The listener takes a HeroID and gets an int. The mismatch is logged under the event's name and
  // the listener is skipped, so the list keeps its one entry.
  EventDispatcher::PostEvent(EventID::HeroUnlocked, 3);
  EXPECT_TRUE(log.Contains("HeroUnlocked"));
  EXPECT_THAT(ear.heroes, ElementsAre(HeroID::hero3));
}

TEST_F(EventDispatcherTest, AListenerAddedTwiceRunsTwiceAndIsRemovedOneAtATime) {
  EventDispatcher::AddEvent(EventID::GoldChanged, &ear, &Ear::Count);
  EventDispatcher::AddEvent(EventID::GoldChanged, &ear, &Ear::Count);
  EventDispatcher::PostEvent(EventID::GoldChanged, 5);
  EXPECT_EQ(ear.count, 2);

  // Takes away one of the two registrations: the next post adds 1 to the count of 2, where
  // removing both would leave it at 2.
  EventDispatcher::RemoveEvent(EventID::GoldChanged, &ear);
  EventDispatcher::PostEvent(EventID::GoldChanged, 5);
  EXPECT_EQ(ear.count, 3);
}

TEST_F(EventDispatcherTest, InactiveOwnersHearAndDestroyedOnesDoNot) {
  int heard = 0;
  EventDispatcher::AddEvent(EventID::GemChanged, &ear, [&] { ++heard; });
  ear.Object().SetActive(false);
  EventDispatcher::PostEvent(EventID::GemChanged);
  ear.Object().Destroy();
  // The step lets the destruction take effect before the next post.
  Step();
  EventDispatcher::PostEvent(EventID::GemChanged);
  EXPECT_EQ(heard, 1);
}

TEST_F(EventDispatcherTest, AnUnloadDropsEvenLastingListenersButNotThoseOfTheNamedBus) {
  EventDispatcher::Init();
  // Keeps the owner alive through the unload, so a count of 0 shows that the listener was dropped
  // and not that its owner died.
  ear.Object().KeepAcrossScenes();
  EventDispatcher::AddEvent(EventID::GemChanged, &ear, &Ear::Count);
  int named = 0;
  NamedEventDispatcher<EventData>::AddListener("REWARD_OPEN", {&ear, [&](const EventData&) { ++named; }});

  // The first pair of brackets fetches the unload callback and the second runs it, so no real
  // scene change is needed.
  Scenes::OnUnloaded()();
  EventDispatcher::PostEvent(EventID::GemChanged);
  NamedEventDispatcher<EventData>::DispatchEvent("REWARD_OPEN");
  // A name without listeners is harmless, and leaves the other name's count at 1.
  NamedEventDispatcher<EventData>::DispatchEvent("REWARD_CLOSED");
  EXPECT_EQ(ear.count, 0);
  EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace tf
