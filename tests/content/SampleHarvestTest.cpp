/*
 * Follows oranges from a felled crow into the inventory, and hens into the keeper's arms. The
 * fixture puts the inventory on a Player and the basket and hen catcher on a separate Keeper,
 * which the tests move by setting its position. FellCrow yields the oranges, Collect brings the
 * keeper to one, and the inventory's count is the final word on whether an orange was lost or
 * counted twice.
 */
#include "content/sample/SampleHarvest.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/sample/SampleOffline.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/pickups/Pickup.hpp"
#include "kit/pickups/Pickupper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "support/GameTest.hpp"
#include "support/TestDamageable.hpp"

namespace {

using namespace SampleHarvest;
using DrelkAssets::DamageableSystem::IDamageable;
using DrelkAssets::PickupSystem::Pickup;
using DrelkAssets::PickupSystem::Pickupper;

/// A crow of straw that falls at the first hit, and gets up again when told.
class StrawCrow final : public TestDamageable {
public:
    // One health means that a single hit of 1 fells it. FellCrow sets the health back to 1 before
    // it strikes again.
    StrawCrow() { health = maxHealth = 1; }
};

class SampleHarvestTest : public GameTest {
protected:
    SampleHarvestTest() {
        // Inside the callback, root is the parameter; the member of the same name is set once
        // Build returns.
        root = &SceneObject::Build("Harvest", nullptr, [this](SceneObject& root) {
            inventory = SampleInventory::AddInventory(root.AddChild("Player"));
            keeper = root.AddChild("Keeper");
            // The keeper waits 6 away from where the oranges fall, so nothing is gathered until a
            // test moves it.
            keeper->SetPosition({6, 0, 0});
            basket = AddOrangeCollector(*keeper);
            catcher = AddHenCatcher(*keeper);
            SceneObject& crow = root.AddChild("Crow");
            straw = crow.Add<StrawCrow>();
            AddOrangeDrop(crow, *straw);
        });
    }

    // Looks through all roots of the world, so it does not matter which object the oranges were
    // put under. Inactive ones are left out, because a collected or faded orange is switched off
    // rather than removed.
    static std::vector<Pickup*> LyingOranges() {
        std::vector<Pickup*> oranges;
        for (SceneObject* top : World::Current().Roots()) {
            for (Pickup* orange : top->FindAllInChildren<Pickup>()) {
                if (orange->Object().IsActiveInHierarchy()) {
                    oranges.push_back(orange);
                }
            }
        }
        return oranges;
    }

    int Oranges() const { return inventory->GetItemAmount(SampleOffline::kOrange); }

    /// Fells the crow, and gives the oranges that it drops the time to land.
    std::vector<Pickup*> FellCrow() {
        straw->health = 1;
        straw->Damage(1, false);
        // The list is taken right after the hit, before time passes, so it holds the oranges as
        // they were dropped.
        std::vector<Pickup*> oranges = LyingOranges();
        StepSeconds(1);
        return oranges;
    }

    /// Walks the keeper onto an orange, and waits until it has gone into the basket.
    [[nodiscard]] bool Collect(Pickup& orange) {
        keeper->SetPosition(orange.Object().Position());
        // Being switched off is the sign of having been collected. An orange that is already off
        // passes as well, which the second round of the first test can rely on.
        return StepUntil([&] { return !orange.Object().IsActiveSelf(); }, 2);
    }

    SceneObject* root = nullptr;
    Ref<TamskAssets::Inventory::Inventory> inventory;
    Ref<SceneObject> keeper;
    Ref<Pickupper> basket;
    Ref<HenCatcher> catcher;
    Ref<StrawCrow> straw;
};

TEST_F(SampleHarvestTest, AFallenCrowsOrangesAreEachCountedOnceAlsoWhenTheBasketIsSwitchedOffOnTheirWay) {
    const std::vector<Pickup*> first = FellCrow();
    ASSERT_GE(first.size(), 2u);
    ASSERT_LE(first.size(), 4u);
    for (Pickup* orange : first) {
        EXPECT_GE(glm::length(orange->Object().Position()), 0.6f - 1e-4f) << "each hops away from the crow";
        ASSERT_TRUE(Collect(*orange));
    }
    EXPECT_EQ(Oranges(), static_cast<int>(first.size()));

    const std::vector<Pickup*> second = FellCrow();
    keeper->SetPosition(second[0]->Object().Position());
    ASSERT_TRUE(StepUntil([&] { return !basket->absorbingPickups.empty(); }, 1));
    // Noted before the basket is switched off, since switching it off settles these pickups. With
    // 3 oranges counted and 1 on its way, the count must go to 4 at once and stay there.
    const int onTheirWay = static_cast<int>(basket->absorbingPickups.size());
    basket->SetEnabled(false);
    EXPECT_EQ(Oranges(), static_cast<int>(first.size()) + onTheirWay) << "what was on its way arrived at once";
    StepSeconds(1);
    EXPECT_EQ(Oranges(), static_cast<int>(first.size()) + onTheirWay);

    basket->SetEnabled(true);
    // Starts at 1 because the keeper was standing on orange 0 when the basket was switched off.
    for (std::size_t i = 1; i < second.size(); ++i) {
        ASSERT_TRUE(Collect(*second[i]));
    }
    StepSeconds(1);
    EXPECT_EQ(Oranges(), static_cast<int>(first.size() + second.size()));
}

TEST_F(SampleHarvestTest, AnOrangeLeftLyingFadesAway) {
    const std::vector<Pickup*> oranges = FellCrow();
    // The keeper is still at its distant start, so the oranges are left to time alone, 13 s
    // counting the second spent in FellCrow.
    StepSeconds(12);
    for (Pickup* orange : oranges) {
        EXPECT_FALSE(orange->Object().IsActiveSelf());
    }
    EXPECT_EQ(Oranges(), 0);
}

TEST_F(SampleHarvestTest, AHenWithinReachIsCaughtAsItsRingFillsAndOneThatGetsAwayIsNot) {
    Hen& caught = AddHen(*root, {3, 0, 3});
    Hen& escaped = AddHen(*root, {-3, 0, 3});
    const auto& ring = *caught.Object().Find<CatchRing>();
    // This is 0.8 from the first hen, near enough for the catch to begin. It is under way at 0.8
    // s, with some beads lit but not all, and done by 2.3 s.
    keeper->SetPosition({2.2f, 0, 3});
    StepSeconds(0.8f);
    EXPECT_EQ(caught.MainCatcher(), catcher.Get());
    EXPECT_TRUE(ring.ring->IsActiveSelf());
    const auto lit =
        std::ranges::count_if(ring.beads, [](const Ref<SceneObject>& bead) { return bead->IsActiveSelf(); });
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, static_cast<long>(ring.beads.size()));
    StepSeconds(1.5f);
    EXPECT_TRUE(caught.IsCatched());
    EXPECT_FALSE(caught.Object().IsActiveSelf()) << "it hopped into the keeper's arms";

    keeper->SetPosition({-2.2f, 0, 3});
    StepSeconds(0.6f);
    EXPECT_TRUE(escaped.HasCatcher());
    // Moves the keeper almost 7 away from the hen partway through the catch. The catcher and the
    // ring must go within 0.2 s, and the 2 s after that show that the broken-off catch does not
    // finish by itself.
    keeper->SetPosition({0, 0, -3});
    StepSeconds(0.2f);
    EXPECT_FALSE(escaped.HasCatcher());
    EXPECT_FALSE(escaped.Object().Find<CatchRing>()->ring->IsActiveSelf());
    StepSeconds(2);
    EXPECT_FALSE(escaped.IsCatched());
    EXPECT_TRUE(escaped.Object().IsActiveSelf());
}

}  // namespace
