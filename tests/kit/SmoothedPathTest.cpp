/*
 * Checks how a path of corner points becomes a smooth line: close corners are merged, inner ones
 * are pushed outwards, and each of these is replaced by points on a curve. SmoothPath runs the
 * whole chain, while MergeCloseCorners and PushCornersOutwards are also called alone to pin down
 * their own steps. The last test puts a navigation mesh in front and a line renderer behind, with
 * TutorialArrow sending the baked path through the same calculator.
 */
#include "kit/path/SmoothedPathCalculator.hpp"
#include "kit/path/TutorialArrow.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/render/LineRenderer.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;
using testing::IsEmpty;
using testing::SizeIs;

// Compares by distance within a tolerance, since normalised directions carry small rounding
// errors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

class SmoothedPathTest : public GameTest {
protected:
    // The offset is the length of the push at a corner, the resolution is the number of curve
    // points asked for, and the smoothing is how far from the pushed corner its curve begins.
    SmoothedPathCalculator& AddCalculator(float offset, float resolution, float smoothing) {
        return Spawn<SmoothedPathCalculator>([&](SmoothedPathCalculator& made) {
            made.cornerOffset = offset;
            made.curveResolution = resolution;
            made.smothingDistance = smoothing;
        });
    }
};

TEST_F(SmoothedPathTest, ARightAngleIsPushedOutwardsAndRoundedOffByACurveThatStopsShortOfItsEnd) {
    SmoothedPathCalculator& calculator = AddCalculator(1, 4, 2);
    const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

    const std::vector<Vector3> pushed = calculator.PushCornersOutwards(corner);
    ASSERT_THAT(pushed, SizeIs(3u));
    ExpectNear(pushed[0], corner[0]);
    // The path runs along +x and then +z, so the outside of the bend lies along (1, 0, -1). A push
    // of length 1 puts the corner at about (10.71, 0, -0.71).
    ExpectNear(pushed[1], Vector3(10, 0, 0) + Math::Normalized(Vector3(1, 0, -1)));
    ExpectNear(pushed[2], corner[2]);

    const std::vector<Vector3> smoothed = calculator.SmoothPath(corner);
    ASSERT_THAT(smoothed, SizeIs(1u + 4 + 1));
    ExpectNear(smoothed.front(), corner.front());
    ExpectNear(smoothed.back(), corner.back());
    const Vector3 apex = pushed[1];
    const Vector3 from = apex + Math::Normalized(corner[0] - apex) * 2.0f;
    const Vector3 to = apex + Math::Normalized(corner[2] - apex) * 2.0f;
    // The curve points lie at t = 0, 1/4, 2/4 and 3/4, so index 1 is the start of the curve and
    // index 3 its middle, where the weights are 0.25, 0.5 and 0.25.
    ExpectNear(smoothed[1], from);
    // Half-way along the curve it has bent a quarter of the way towards the corner from the chord's middle.
    ExpectNear(smoothed[3], (from + to) * 0.25f + apex * 0.5f);
    for (const Vector3& point : smoothed) {
        EXPECT_GT(glm::distance(point, to), 1e-3f) << "the curve's end is left to the next leg";
    }
}

TEST_F(SmoothedPathTest, CloseCornersAreMergedInPairsAndShortPathsPassAsTheyAre) {
    SmoothedPathCalculator& calculator = AddCalculator(1, 3, 1);
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        std::vector<Vector3> merged;
    };
    // A merged pair becomes its midpoint and is not paired again: x 0, 0.5 and 1 give 0.25 and 1,
    // although these are just 0.75 apart. The "two close" points are exactly 1 apart, so a gap
    // equal to the smoothing distance still merges.
    for (const Case& path : std::vector<Case>{
             {"empty", {}, {}},
             {"one point", {{1, 0, 1}}, {{1, 0, 1}}},
             {"two far apart", {{0, 0, 0}, {5, 0, 0}}, {{0, 0, 0}, {5, 0, 0}}},
             {"two close", {{0, 0, 0}, {1, 0, 0}}, {{0.5f, 0, 0}}},
             {"three close", {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}, {{0.25f, 0, 0}, {1, 0, 0}}},
             {"a close pair inside",
              {{0, 0, 0}, {4, 0, 0}, {4.5f, 0, 0}, {9, 0, 0}},
              {{0, 0, 0}, {4.25f, 0, 0}, {9, 0, 0}}},
         }) {
        SCOPED_TRACE(path.name);
        const std::vector<Vector3> merged = calculator.MergeCloseCorners(path.points);
        ASSERT_EQ(merged.size(), path.merged.size());
        for (std::size_t i = 0; i < merged.size(); ++i) {
            ExpectNear(merged[i], path.merged[i]);
        }
        if (path.merged.size() < 3) {
            EXPECT_EQ(calculator.SmoothPath(path.points), merged) << "nothing between the ends to round off";
        }
    }
}

TEST_F(SmoothedPathTest, AStraightMiddleStaysOnTheLineAndTheCurvesHoldOnlyWholePoints) {
    const std::vector<Vector3> straight{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    struct Case {
        float resolution;
        std::size_t points;
    };
    // Resolution 4 gives four curve points and, with the two ends, 6 in all; 2.5 is cut to two and
    // gives 4; 0 and -1 give none, which leaves the ends.
    for (const Case& curve : {Case{4, 6}, Case{2.5f, 4}, Case{0, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(curve.resolution);
        SmoothedPathCalculator& calculator = AddCalculator(1, curve.resolution, 1);
        // Without a bend there is no outward side, so the middle point has to stay where it is.
        ExpectNear(calculator.PushCornersOutwards(straight)[1], straight[1]);
        const std::vector<Vector3> smoothed = calculator.SmoothPath(straight);
        ASSERT_THAT(smoothed, SizeIs(curve.points));
        // The curve spans 1 unit either way of the middle, from x 4 up to but not including 6.
        for (std::size_t i = 1; i + 1 < smoothed.size(); ++i) {
            EXPECT_NEAR(smoothed[i].z, 0, 1e-5f);
            EXPECT_GE(smoothed[i].x, 4 - 1e-4f);
            EXPECT_LT(smoothed[i].x, 6);
        }
        calculator.Object().Destroy();
    }
}

TEST_F(SmoothedPathTest, TheArrowRunsFromTheGoalRoundTheWallOrShowsNothingWithoutAWay) {
    // A floor cut by a wall with a gap at its far end.
    Spawn<NavMeshSource>([](NavMeshSource& floor) {
        // The floor reaches from -10 to 10 with its top at y 0. The wall covers x from -10 to 6
        // and z from -0.5 to 0.5, so the way round lies between x 6 and 10.
        floor.AddBox({0, -0.5f, 0}, {20, 1, 20});
        floor.AddBox({-2, 1, 0}, {16, 2, 1});
    });
    SmoothedPathCalculator& calculator = AddCalculator(0.3f, 5, 0.5f);
    auto& arrow = Spawn<TutorialArrow>([&](TutorialArrow& made) {
        made.lineRenderer = made.Object().Add<LineRenderer>();
        made.pathCalculator = calculator;
    });
    const Vector3 keeper{-5, 0, -5};
    const Vector3 stall{-5, 0, 5};

    arrow.DrawArrow(keeper, stall);
    ASSERT_EQ(calculator.path.status, NavMeshPathStatus::Complete);
    // This refers to the renderer's own points, so it has to be compared before the next draw
    // replaces them.
    const std::vector<Vector3>& line = arrow.lineRenderer->positions;
    ASSERT_THAT(line, SizeIs(testing::Gt(calculator.path.corners.size())));
    EXPECT_NEAR(glm::distance(line.front(), stall), 0, 0.05f) << "the line begins at the goal";
    EXPECT_NEAR(glm::distance(line.back(), keeper), 0, 0.05f);
    for (const Vector3& point : line) {
        EXPECT_FALSE(point.x < 6 && std::abs(point.z) < 0.5f) << "through the wall at " << point.x;
    }
    EXPECT_EQ(line, calculator.SmoothPath(calculator.BakePath(stall, keeper)));

    // This goal lies off the floor. The line of the earlier draw has to be cleared, or the arrow
    // would still point to the old goal.
    arrow.DrawArrow(keeper, {40, 0, 40});
    EXPECT_EQ(calculator.path.status, NavMeshPathStatus::Invalid);
    EXPECT_THAT(arrow.lineRenderer->positions, IsEmpty());

    // The points are 0.2 apart, within the smoothing distance of 0.5, so they merge and a single
    // midpoint is drawn.
    arrow.DrawArrow({{0, 0, 0}, {0, 0, 0.2f}});
    ASSERT_THAT(arrow.lineRenderer->positions, SizeIs(1u));
    ExpectNear(arrow.lineRenderer->positions[0], {0, 0, 0.1f});
}

}  // namespace
