/*
 * Checks references that notice their target's death, and events that hold handlers together with
 * the owners they belong to. A raise works from the handlers present when it began, yet passes
 * over owners that have died since, so handlers may change or even destroy the event while it
 * runs.
 */
#include "platform/core/Event.hpp"
#include "support/GameTest.hpp"

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
};

struct Listener : Referent, IGreeter {
    void Hear(int number) { heard.push_back(number); }
    void Nod() { ++nods; }

    std::vector<int> heard;
    int nods = 0;
};

TEST(Ref, TurnsFalseWithItsTargetAndNeverMistakesALaterObjectAtTheSameAddress) {
    std::optional<Listener> slot(std::in_place);
    const Ref<Listener> first = *slot;
    const Ref<IGreeter> firstAsInterface = static_cast<IGreeter&>(*slot);
    EXPECT_EQ(first, firstAsInterface);

    // The new listener is built in the same storage, so the address alone cannot tell it from the
    // dead one.
    slot.emplace();

    EXPECT_FALSE(first);
    EXPECT_FALSE(first == &*slot);
    EXPECT_EQ(first, firstAsInterface);
    EXPECT_THROW(first->Nod(), std::runtime_error);
}

TEST(Event, SubscribingTwiceFiresTwiceAndOneRemovalRemovesOne) {
    Event<int> event;
    Listener listener;
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Nod);
    event.Raise(1);
    event.Remove(listener, &Listener::Hear);
    event.Raise(2);
    event.Remove(listener, &Listener::Hear);
    // Both subscriptions are gone by now, so this removal must do nothing.
    event.Remove(listener, &Listener::Hear);
    event.Raise(3);

    EXPECT_THAT(listener.heard, testing::ElementsAre(1, 1, 2));
    EXPECT_EQ(listener.nods, 3);
}

TEST(Event, ARaiseWalksASnapshotButSkipsOwnersThatDiedMeanwhile) {
    Event<int> event;
    Listener meddler;
    Listener removed;
    Listener added;
    auto dying = std::make_unique<Listener>();
    // Added first, so it runs before the others: removed still hears 1, added hears only 2, and
    // dying is skipped.
    event.Add(meddler, [&] {
        event.RemoveAll(meddler);
        event.Remove(removed, &Listener::Hear);
        event.Add(added, &Listener::Hear);
        dying.reset();
    });
    event.Add(removed, &Listener::Hear);
    event.Add(*dying, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(removed.heard, testing::ElementsAre(1));
    EXPECT_THAT(added.heard, testing::ElementsAre(2));
}

TEST(Event, ACopyIsIndependentAndSurvivesTheOriginalDyingInMidRaise) {
    Listener listener;
    auto original = std::make_unique<Event<int>>();
    original->Add(listener, [&] { original.reset(); });
    // The bound 7 is passed in place of the raised number, hence 7 from both raises.
    original->Add(listener, &Listener::Hear, 7);
    Event<int> copy = *original;
    copy.Add(listener, &Listener::Nod);

    original->Raise(1);
    copy.Raise(2);

    EXPECT_THAT(listener.heard, testing::ElementsAre(7, 7));
    EXPECT_EQ(listener.nods, 1);
}

}  // namespace
