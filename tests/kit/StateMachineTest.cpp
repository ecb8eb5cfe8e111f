/*
 * Covers state machines and the look-up that finds an inventory from a collider. In the first
 * part, states that write each hook into a shared diary are entered and left by machines, and the
 * order of the lines is what counts. In the second part the look-up's cache is static, so its size
 * is read along with its answers to see what is remembered and what is dropped.
 */
#include "kit/inventory/Inventory.hpp"
#include "kit/states/ColliderExtensions.hpp"
#include "kit/states/StateMachine.hpp"
#include "platform/physics/Collider.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace TamskAssets;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each hook as it runs.
class Diarist final : public FSM::State {
public:
    std::string name;
    // Has to be set before the first hook runs, because Note writes through it without a check;
    // AddState sees to that.
    std::vector<std::string>* diary = nullptr;

    void OnInit() override { Note("sets up"); }
    void OnEnter() override { Note("enters"); }
    void OnUpdate() override { Note("updates"); }
    void OnExit() override { Note("leaves"); }

private:
    void Note(const std::string& what) { diary->push_back(name + " " + what); }
};

class Machine final : public FSM::StateMachine<Diarist> {};

class StateMachineTest : public GameTest {
protected:
    Diarist& AddState(SceneObject& object, std::string name) {
        auto& state = object.Add<Diarist>();
        state.name = std::move(name);
        // States share the fixture's one diary, so lines from different states keep their order
        // relative to each other.
        state.diary = &diary;
        return state;
    }

    std::vector<std::string> diary;
};

TEST_F(StateMachineTest, EntersItsInitialStateAtItsStartAndChangesStateInOrder) {
    Diarist* walk = nullptr;
    Diarist* rest = nullptr;
    auto& machine = Spawn<Machine>([&](Machine& machine) {
        walk = &AddState(machine.Object(), "walk");
        rest = &AddState(machine.Object(), "rest");
        machine.initialState = *walk;
    });
    // Listening starts before the first frame, so the lack of a "changed" after the first "walk
    // enters" shows that entering the initial state raises no event.
    machine.StateChangedEvent.Add(machine, [&] { diary.push_back("changed"); });
    EXPECT_EQ(machine.CurrentState(), walk);
    EXPECT_THAT(diary, IsEmpty()) << "nothing is entered before the start";

    StepFrames();
    // A change to the state that is already current is carried out in full: it is left, entered
    // again and announced, but not set up again.
    machine.ChangeState(*walk);
    machine.ChangeState(*rest);
    StepFrames();
    machine.ChangeState(*walk);
    EXPECT_EQ(machine.CurrentState(), walk);
    // Setting up comes once for each state, right before its first entry. The event comes last,
    // when the new state has already been entered.
    EXPECT_THAT(diary, ElementsAre("walk sets up", "walk enters", "walk updates",            //
                                   "walk leaves", "walk enters", "changed",                  //
                                   "walk leaves", "rest sets up", "rest enters", "changed",  //
                                   "rest updates",                                           //
                                   "rest leaves", "walk enters", "changed"));
}

TEST_F(StateMachineTest, AStateIsSetUpOnceWhicheverMachineEntersIt) {
    Diarist* shared = nullptr;
    // This machine gets no initial state, so the frames below run the shared state through the
    // second machine only, and the later change has nothing to leave.
    auto& first = Spawn<Machine>([&](Machine& machine) { shared = &AddState(machine.Object(), "shared"); });
    auto& second = Spawn<Machine>([&](Machine& machine) { machine.SetInitialState(*shared); });
    EXPECT_EQ(second.CurrentState(), shared);
    StepFrames();
    first.ChangeState(*shared);
    // The last entry comes from the first machine. It sets nothing up, so the state itself, not
    // the machine, must remember that this was done.
    EXPECT_THAT(diary, ElementsAre("shared sets up", "shared enters", "shared updates", "shared enters"));
}

class ColliderInventoryTest : public GameTest {
protected:
    static BoxCollider& AddCrate(bool holdsInventory) {
        auto& crate = SceneObject::Create("Crate");
        if (holdsInventory) {
            crate.Add<Inventory::Inventory>();
        }
        return crate.Add<BoxCollider>();
    }

    // Counts the entries of the static cache, which shows whether an answer was stored or a stale
    // one removed.
    static std::size_t Known() { return Extensions::ColliderExtensions::inventroyDic->size(); }
};

TEST_F(ColliderInventoryTest, FindsTheInventoryOnTheCollidersObjectAndKeepsItForTheNextLookUp) {
    BoxCollider& crate = AddCrate(true);
    BoxCollider& stone = AddCrate(false);
    Inventory::Inventory* held = crate.Object().Find<Inventory::Inventory>();

    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(crate), held);
    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(crate), held);
    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(stone), nullptr);
    // Only a found inventory is stored; the stone's empty answer leaves no entry.
    EXPECT_EQ(Known(), 1u);
}

TEST_F(ColliderInventoryTest, ANewColliderWhereAGoneOneStoodIsSearchedAfreshAndTheGoneOneIsForgotten) {
    BoxCollider& lid = AddCrate(true);
    SceneObject& crate = lid.Object();
    ASSERT_NE(Extensions::ColliderExtensions::GetInventory(lid), nullptr);

    // The crate keeps its inventory; the collider goes, and its memory with the frame.
    lid.DestroyImmediately();
    // Once the memory is released, a new collider may be given the same address. A cache that
    // trusted the address alone would then hand the stone the old crate's inventory.
    StepFrames();
    BoxCollider& stone = AddCrate(false);
    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(stone), nullptr);

    BoxCollider& chest = AddCrate(true);
    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(chest), chest.Object().Find<Inventory::Inventory>());
    EXPECT_EQ(Known(), 1u) << "only the chest is still known";
    // The inventory outlived its collider, so checking that the stored inventory still exists
    // would not have been enough to spot the stale entry.
    EXPECT_NE(crate.Find<Inventory::Inventory>(), nullptr);
}

TEST_F(ColliderInventoryTest, AnInventoryTakenFromAColliderIsSearchedForAgain) {
    BoxCollider& crate = AddCrate(true);
    ASSERT_NE(Extensions::ColliderExtensions::GetInventory(crate), nullptr);
    // The reverse case: the collider lives on while its stored inventory is gone. The look-up must
    // notice this, find nothing and drop the entry.
    crate.Object().Find<Inventory::Inventory>()->DestroyImmediately();
    EXPECT_EQ(Extensions::ColliderExtensions::GetInventory(crate), nullptr);
    EXPECT_EQ(Known(), 0u);
}

}  // namespace
