/*
 * Checks how a scene's manager wakes, finds and clears the event assets listed in its fields, and
 * how the events themselves treat listeners. The events are assets that live on when the manager
 * is destroyed, so much of this is about what must not carry over: listeners, activation and the
 * static access to the manager. Spawning the manager wakes its events at once, which is why orders
 * and fields are set before or inside the Spawn call.
 */
#include "kit/events/GameEventsManager.hpp"
#include "kit/events/GameStartEvent.hpp"
#include "kit/events/PanelEvent.hpp"
#include "support/GameTest.hpp"

namespace {

using Kit::GameEvent;
using Kit::GameEventBase;
using Kit::GameEventsManager;
using Kit::GameStartEvent;
using testing::ElementsAre;

/// Notes the order in which the manager wakes its events.
std::vector<std::string> woken;

class NamedEvent : public GameEvent<int> {
public:
    // Lets the event be raised again and again, unlike the start event, which stays silent after
    // its first raise until it is reset.
    bool runOnce() const override { return false; }
    void OnAwake() override { woken.push_back(Name()); }
};

class DerivedStartEvent final : public GameStartEvent {};

/// A game's own manager, with events of its own after the kit's.
class ManagerWithMore final : public GameEventsManager {
public:
    std::vector<Ref<GameEventBase>> more;

protected:
    std::vector<Ref<GameEventBase>> EventFields() const override {
        // The base's fields stay in front because events of equal order are woken in field order.
        std::vector<Ref<GameEventBase>> fields = GameEventsManager::EventFields();
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    }
};

class GameEventsTest : public GameTest {
protected:
    // The list is shared by the whole process, so entries of an earlier test would otherwise show
    // up here.
    GameEventsTest() { woken.clear(); }

    GameStartEvent& start = Assets::Create<GameStartEvent>("GameStart");
    int starts = 0;
    /// A listener that outlives the scene's manager.
    SubscriptionScope listener;
};

TEST_F(GameEventsTest, WakesItsEventsByOrderAndThenByFieldAndClearsThemWhenDestroyed) {
    auto& late = Assets::Create<NamedEvent>("late");
    auto& first = Assets::Create<NamedEvent>("first");
    auto& alsoLate = Assets::Create<NamedEvent>("also late");
    late.initOrder = 2;
    alsoLate.initOrder = 2;
    first.initOrder = -1;
    auto& manager = Spawn<ManagerWithMore>([&](ManagerWithMore& manager) {
        manager.gameStartEvent = start;
        // Orders 2, none, -1 and 2: the empty field is skipped, "first" moves to the front, and
        // the two with order 2 keep their places in the list.
        manager.more = {late, nullptr, first, alsoLate};
    });
    EXPECT_THAT(woken, ElementsAre("first", "late", "also late"));
    EXPECT_EQ(GameEventsManager::Instance.Get(), &manager);

    int heard = 0;
    late.RegisterListener(listener, [&](int value) { heard += value; });
    late.Raise(3);
    late.Raise(4);
    EXPECT_EQ(heard, 7);
    EXPECT_TRUE(late.isActive);

    // The listener's scope is still alive at this point, so it is the manager's end that has to
    // remove the listener.
    manager.Object().DestroyImmediately();
    EXPECT_FALSE(late.isActive);
    EXPECT_FALSE(late.hasListener());
    EXPECT_FALSE(GameEventsManager::Instance);
    late.Raise(5);  // the next scene's listeners only
    EXPECT_EQ(heard, 7);
}

TEST_F(GameEventsTest, AStartIsHeardOnceUntilItIsReset) {
    Spawn<GameEventsManager>([&](GameEventsManager& manager) { manager.gameStartEvent = start; });
    ASSERT_EQ(GameStartEvent::EventObject.Get(), &start);
    GameStartEvent::Register(listener, [&] { ++starts; });

    GameStartEvent::Invoke();
    GameStartEvent::Invoke();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(GameStartEvent::IsActive());
    // Resetting opens the event for one more raise and keeps the listener, which brings the count
    // to 2.
    start.ResetActivation();
    GameStartEvent::Invoke();
    EXPECT_EQ(starts, 2);
}

TEST_F(GameEventsTest, AStartRaisedBeforeAnybodyListensStaysSpent) {
    Spawn<GameEventsManager>([&](GameEventsManager& manager) { manager.gameStartEvent = start; });
    // Uses up the single activation although nobody hears it, so the second Invoke does not reach
    // the listener added in between.
    GameStartEvent::Invoke();
    GameStartEvent::Register(listener, [&] { ++starts; });
    GameStartEvent::Invoke();
    EXPECT_EQ(starts, 0);
}

TEST_F(GameEventsTest, FindsOnlyTheExactClassAndNothingWithoutAManager) {
    GameStartEvent::Invoke();  // no manager yet: nothing happens
    EXPECT_FALSE(GameStartEvent::IsActive());
    EXPECT_EQ(GameEventsManager::FindEventByType(typeid(GameStartEvent)), nullptr);

    auto& derived = Assets::Create<DerivedStartEvent>();
    Spawn<GameEventsManager>([&](GameEventsManager& manager) { manager.gameStartEvent = derived; });
    // The lookup compares the exact runtime type, so a derived event is not found under its base
    // class.
    EXPECT_EQ(GameEventsManager::FindEventByType(typeid(GameStartEvent)), nullptr);
    EXPECT_EQ(GameEventsManager::FindEventByType(typeid(DerivedStartEvent)), static_cast<GameEventBase*>(&derived));
}

TEST_F(GameEventsTest, APanelEventKeepsOneHandlerOfEachKind) {
    auto& panel = Assets::Create<Kit::PanelEvent>();
    std::vector<std::string> calls;
    panel.Show();  // nobody yet
    panel.RegisterShowListener([&] { calls.push_back("first"); });
    // Replaces the first handler and does not join it, so Show calls "second" alone.
    panel.RegisterShowListener([&] { calls.push_back("second"); });
    panel.RegisterHideListener([&] { calls.push_back("hide"); });
    panel.Show();
    panel.Hide();
    panel.UnregisterHideListener();
    panel.Hide();
    // Clear drops the show handler too, and the Show after it adds nothing to the calls.
    panel.Clear();
    panel.Show();
    EXPECT_THAT(calls, ElementsAre("second", "hide"));
}

}  // namespace
