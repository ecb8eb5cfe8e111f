/*
 * Runs two small shows of flying things and counts what arrives. Coins fly to a chest, which
 * swells at each landing, and the test compares landings, splashes and the number of coin objects
 * in use. Crates drop onto a pile, and their resting places are compared with those that
 * StackLayout gives for their indices.
 */
#include "content/sample/SampleFlights.hpp"
#include "kit/stacking/StackLayout.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace SampleFlights;

using SampleFlightsTest = GameTest;

TEST_F(SampleFlightsTest, CoinsReachTheChestByBothWaysAndTheArcsReuseTheirCoins) {
    SceneObject& root =
        SceneObject::Build("Flights", nullptr, [](SceneObject& root) { AddCoinFountain(root, {-2, 0, 0}, {2, 0, 0}); });
    auto& shower = *root.FindChild("CoinFountain")->Find<CoinShower>();
    auto& chest = *root.FindChild("CoinFountain/CoinChest")->Find<SplashedThing>();
    StepSeconds(7);
    EXPECT_GE(shower.coinsLanded, 4);
    // A landing ends two splashes, the swelling and the letting go. The 2 taken off allow for a
    // last landing still playing: 4 landings need at least 6.
    EXPECT_GE(chest.splashesEnded, 2 * shower.coinsLanded - 2) << "each landing swells the chest and lets it go";
    EXPECT_LE(root.FindChild("CoinFountain/ArcCoins")->ChildCount(), 2) << "landed coins fly again";

    shower.SetEnabled(false);
    // With no new coins sent, the last splashes can finish and the chest must be back at its full
    // size of 1.
    StepSeconds(2);
    EXPECT_NEAR(chest.Object().LocalScale().x, 1, 1e-5f);
}

TEST_F(SampleFlightsTest, CratesDropOneByOneOntoTheirPlacesInThePile) {
    SceneObject& root =
        SceneObject::Build("Flights", nullptr, [](SceneObject& root) { AddCratePile(root, {1, 0, 3}, 6); });
    SceneObject& pile = *root.FindChild("CratePile");
    StepSeconds(0.6f);
    EXPECT_EQ(pile.Find<CratePiler>()->cratesSent, 1);
    StepSeconds(4);

    std::vector<SceneObject*> crates;
    // Crates are picked out by name in child order, which has to be the order of their places in
    // the layout.
    for (SceneObject* child : pile.Children()) {
        if (child->Name() == "PiledCrate") {
            crates.push_back(child);
        }
    }
    ASSERT_EQ(crates.size(), 6u);
    const auto& layout = *pile.Find<TamskAssets::Stacking::StackLayout>();
    for (std::size_t i = 0; i < crates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(crates[i]->Position() - layout.IndexToWorldPosition(static_cast<int>(i)).position), 0,
                    1e-4f);
    }
    EXPECT_NEAR(crates[0]->Position().y, 0.25f, 1e-4f) << "the first layer rests on the ground";
    // Crate 4 is the first of the second layer, so a layer holds four. Its centre is at 0.25 + 0.5
    // = 0.75.
    EXPECT_NEAR(crates[4]->Position().y - crates[0]->Position().y, 0.5f, 1e-4f) << "the second sits on the first";
}

}  // namespace
