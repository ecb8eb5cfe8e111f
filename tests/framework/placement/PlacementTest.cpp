/*
 * Checks placement helpers: formations, random spots, an equaliser, list culling and a randomised
 * animation loop. Formations turn a slot number into a position, and a combination passes slots on
 * to its members. The numbers are small enough to work out by hand, and limits are tested from
 * both sides where a result flips.
 */
#include "framework/placement/AnimationLoopRandomizer.hpp"
#include "framework/placement/Bounds.hpp"
#include "framework/placement/Equalizer.hpp"
#include "framework/placement/Formation.hpp"
#include "framework/placement/ScrollRectChildCuller.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/ScrollView.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::Utilities;

class PlacementTest : public GameTest {
protected:
    // Unit cells make slot positions read as plain cell offsets from the centre of the grid.
    Formation_Grid& Grid(Vector2Int size) {
        return Spawn<Formation_Grid>([&](Formation_Grid& grid) {
            grid.gridSize = size;
            grid.cellSize = Vector3(1);
        });
    }

    static SceneObject& Marker(Vector3 position) {
        SceneObject& marker = SceneObject::Create("Marker");
        marker.SetPosition(position);
        return marker;
    }
};

TEST_F(PlacementTest, AGridFillsRowsThenLayersAndCanStartInTheMiddle) {
    Formation_Grid& grid = Grid({3, 2});
    // Three columns are centred at x -1, 0 and 1, and two rows at z -0.5 and 0.5. Slot 5 fills the
    // layer, so slot 6 starts again at the first cell, one unit higher.
    EXPECT_EQ(grid.GetLocalPosition(0), Vector3(-1, 0, -0.5f));
    EXPECT_EQ(grid.GetLocalPosition(5), Vector3(1, 0, 0.5f));
    EXPECT_EQ(grid.GetLocalPosition(6), Vector3(-1, 1, -0.5f));

    grid.SetGridSize({5, 1});
    grid.centerX = true;
    // With centerX, slots start at the middle column, run to the right edge and then wrap to the
    // left one.
    for (int slot = 0; const float x : {0, 1, 2, -2, -1}) {
        EXPECT_EQ(grid.GetLocalPosition(slot++).x, x);
    }
    grid.SetGridSize({0, 0});
    EXPECT_THROW(grid.GetLocalPosition(0), std::runtime_error);
}

TEST_F(PlacementTest, ACombinationOverflowsIntoItsLastFormation) {
    auto& markers = Spawn<Formation_Transform>();
    markers.positions = {Marker({7, 0, 0})};
    Formation_Grid& grid = Grid({3, 2});
    auto& both = Spawn<Formation_Combination>();
    both.Object().SetPosition({0, 4, 0});
    both.formationInfos = {{markers, 2}, {grid, 3}};

    // The marker is at world height 0 and the combination at 4, so the local height is -4. Slot 1
    // uses the single marker again.
    EXPECT_EQ(both.GetLocalPosition(1), Vector3(7, -4, 0));
    EXPECT_EQ(both.GetWorldPosition(4), grid.GetWorldPosition(2));
    // The first formation takes 2 slots, so slot 7 is slot 5 of the grid. That is past the 3 slots
    // assigned to it, but the last formation takes the overflow.
    EXPECT_EQ(both.GetWorldPosition(7), grid.GetWorldPosition(5));
}

TEST_F(PlacementTest, ARandomSpotAvoidsObstaclesOrSaysThatItCannot) {
    auto& bounds = Spawn<Bounds>();
    bounds.minPos = Marker({-5, 0, -5});
    bounds.maxPos = Marker({5, 0, 5});
    bounds.obstacleLayerMask = 1;
    auto& wall = Spawn<BoxCollider>();
    // The wall covers x from -3 to 3 and the whole depth of the bounds. A margin of 1 leaves
    // strips between 3 and 4 on both sides, while a margin of 2 leaves nothing but wall.
    wall.size = {6, 1, 20};

    const Bounds::Spot spot = bounds.GetRandomPos(0.1f, 1);
    EXPECT_TRUE(spot.found);
    EXPECT_GT(std::abs(spot.position.x), 3);
    EXPECT_TRUE(bounds.IsWithinBounds2D(spot.position, 1));
    EXPECT_FALSE(bounds.GetRandomPos(0.1f, 2).found);
}

TEST_F(PlacementTest, BetweenTwoBandsAnEqualizerGivesTheirMean) {
    auto& equalizer = Spawn<Equalizer>();
    equalizer.band0 = 1;
    EXPECT_EQ(equalizer.GetValue(0), 1);
    // Between the first band at 1 and the next at 0 the result is (1 + 0) / 2 = 0.5, however near
    // the position is to either band.
    EXPECT_EQ(equalizer.GetValue(0.01f), 0.5f);
    EXPECT_EQ(equalizer.GetValue(1), 0);
}

TEST_F(PlacementTest, AListEntryShowsOnlyWhileItTouchesTheViewport) {
    SceneObject& list = Spawn<ScrollView>().Object();
    list.Get<ScrollView>().SetEnabled(false);
    list.Rect().SetSize({100, 400});
    SceneObject& entry = SceneObject::Build("Entry", &list, [](SceneObject& root) {
        // The culler hides a child and not its own object, so it keeps running and can show the
        // child again.
        root.Add<ScrollRectChildCuller>().target = root.AddChild("Contents");
    });
    // The viewport ends 200 below its centre and the entry reaches 50 beyond its own, so they stop
    // touching at -250. The last position checks that a hidden entry comes back.
    for (const auto& [y, shows] : {std::pair{-249.0f, true}, {-251.0f, false}, {0.0f, true}}) {
        entry.SetLocalPosition({0, y, 0});
        StepFrames();
        EXPECT_EQ(entry.Child(0).IsActiveSelf(), shows) << y;
    }

    CaptureLog();
    // Without a scroll view above it the culler has nothing to compare with, so it logs the
    // problem and disables itself.
    EXPECT_FALSE(Spawn<ScrollRectChildCuller>().IsEnabled());
    EXPECT_THAT(logLines, testing::ElementsAre("Could not find parent ScrollRect!"));
}

TEST_F(PlacementTest, ARandomizedLoopPausesBetweenPlaysAndEndsWhenDisabled) {
    int plays = 0;
    auto& randomizer = Spawn<AnimationLoopRandomizer>([&](AnimationLoopRandomizer& loop) {
        loop.animation = loop.Object().Add<ClipPlayer>(Clip().At(0, loop, [&] { ++plays; }).Lasting(0.5f));
        // Equal limits take the chance out of the pause. A play of 0.5 seconds and a pause of 1
        // make a cycle of 1.5, so 2.8 seconds hold two plays.
        loop.intervalRange = {1, 1};
    });
    StepSeconds(2.8f);
    randomizer.SetEnabled(false);
    EXPECT_FALSE(randomizer.animation->IsPlaying());
    // Long enough for further plays, so an unchanged count shows that disabling ended the loop as
    // well as the current clip.
    StepSeconds(3);
    EXPECT_EQ(plays, 2);
}

}  // namespace
