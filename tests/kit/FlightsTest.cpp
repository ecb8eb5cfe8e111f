/*
 * Checks two kinds of coin flight by stepping the game a quarter of a second at a time and
 * comparing positions with points worked out by hand. The first kind belongs to a manager that
 * keeps its coins as children and gives a landed one to the next flight. The second is made from a
 * template, goes back to a pool and calls back on landing. Templates get fixed durations, heights
 * and curves, so a flight of one second is half way after two steps.
 */
#include "kit/splash/FlyingObject.hpp"
#include "kit/splash/SplashManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

// A power of two, so four steps add up to exactly one second without rounding.
constexpr float kStep = 0.25f;

class FlightsTest : public GameTest {
protected:
    FlightsTest() { runtime->Step(kStep); }

    void Step(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step(kStep);
        }
    }

    static SceneObject& Point(Vector3 position) {
        SceneObject& point = SceneObject::Create("Point");
        point.SetPosition(position);
        return point;
    }

    /// A manager whose flights last a second and arc at a height of 2, straight over the line.
    SplashManager& AddManager() {
        SplashSolo& coin = DefineTemplate<SplashSolo>("Coin", [](SceneObject& root) {
            auto& solo = root.Add<SplashSolo>();
            // Equal ends leave a single possible duration and height, which makes the flights
            // repeatable.
            solo.durationRange = {1, 1};
            solo.heightRange = {2, 2};
            solo.crossAmount = 0;
            solo.scaleCurve = AnimationCurve::Linear(0, 1, 1, 3);
            // The flight has to overwrite this scale: half way, the test expects the curve's own
            // 2, not 0.5 times 2.
            root.SetLocalScale(0.5f);
        });
        return Spawn<SplashManager>([&](SplashManager& manager) { manager.splashSolo = coin; });
    }
};

TEST_F(FlightsTest, AFlightArcsOverItsControlPointAndItsInstanceServesTheNextFlight) {
    SplashManager& manager = AddManager();
    SceneObject& start = Point({0, 0, 0});
    SceneObject& end = Point({4, 0, 0});
    manager.CreatSplash(start, end);
    ASSERT_EQ(manager.Object().ChildCount(), 1);
    SceneObject& coin = manager.Object().Child(0);
    auto& solo = coin.Get<SplashSolo>();
    EXPECT_EQ(coin.Name(), "choice_1");
    EXPECT_TRUE(coin.IsActiveSelf());
    EXPECT_EQ(solo.point_mid, Vector3(2, 2, 0));

    Step(2);
    // A quadratic curve at its middle takes a quarter of each end and half of the control point:
    // 0.25 * (0,0,0) + 0.5 * (2,2,0) + 0.25 * (4,0,0) = (2,1,0).
    EXPECT_NEAR(glm::length(coin.Position() - Vector3(2, 1, 0)), 0, 1e-5f) << "half way up the arc";
    EXPECT_NEAR(coin.LocalScale().x, 2, 1e-5f);
    Step(3);
    EXPECT_FALSE(coin.IsActiveSelf());
    EXPECT_EQ(coin.Position(), end.Position());

    // The child count must stay at 1, which shows that the landed coin was taken again and no
    // second one made.
    manager.CreatSplash(end, start);
    EXPECT_EQ(manager.Object().ChildCount(), 1);
    EXPECT_TRUE(coin.IsActiveSelf());
}

TEST_F(FlightsTest, AFlightLandsOnAnEndThatMovedOnTheWay) {
    SplashManager& manager = AddManager();
    SceneObject& end = Point({4, 0, 0});
    manager.CreatSplash(Point({}), end);
    SceneObject& coin = manager.Object().Child(0);
    Step(2);
    // The end moves at half time, so landing on it requires the flight to read the end's position
    // on the way and not only at the start.
    end.SetPosition({-3, 1, 5});
    ASSERT_TRUE(StepUntil([&] { return !coin.IsActiveSelf(); }, 2));
    EXPECT_EQ(coin.Position(), end.Position());
}

TEST_F(FlightsTest, AFlightWhoseEndIsGoneStopsAndAnIdleCoinThatIsGoneIsReplaced) {
    SplashManager& manager = AddManager();
    SceneObject& end = Point({4, 0, 0});
    manager.CreatSplash(Point({}), end);
    SceneObject& coin = manager.Object().Child(0);
    Step();
    end.DestroyImmediately();
    Step();
    EXPECT_FALSE(coin.IsActiveSelf());
    ASSERT_EQ(manager.splash_stack.size(), 1u);

    // The stack still holds an entry for this coin, so the next flight has to pass over the dead
    // entry and make a new child.
    coin.DestroyImmediately();
    manager.CreatSplash(Point({}), Point({1, 0, 0}));
    EXPECT_EQ(manager.Object().ChildCount(), 1);
    EXPECT_TRUE(manager.Object().Child(0).IsActiveSelf());
}

TEST_F(FlightsTest, EndsInOnePlaceArcStraightUpAndTheDesignersEndsAreHidden) {
    SplashManager& manager = AddManager();
    SceneObject& dummy = Point({});
    manager.dummyStart = dummy;
    Step();
    EXPECT_FALSE(dummy.IsActiveSelf());

    SceneObject& spot = Point({1, 5, -2});
    // Both ends share one spot at height 5, yet the control point is expected at height 2: the
    // height range gives its y directly and is not added to the ends.
    manager.Stack_Pop().SetData(manager, spot, spot);
    EXPECT_EQ(manager.Object().Child(0).Get<SplashSolo>().point_mid, Vector3(1, 2, -2));
}

class FlyingObjectTest : public FlightsTest {
protected:
    /// Along the line at an even pace, over a bump of 2 at the middle.
    FlyingObject& CoinTemplate(Vector2 angles) {
        return DefineTemplate<FlyingObject>("FlyingCoin", [angles](SceneObject& root) {
            auto& coin = root.Add<FlyingObject>();
            coin.duration = 1;
            coin.flyCurve = AnimationCurve::Linear(0, 0, 1, 1);
            coin.scaleCurve = AnimationCurve::Constant(1);
            // Multiplied by 2 below, this gives heights 0, 2 and 0 at the start, middle and end,
            // so the landing point does not depend on the lean.
            coin.heightCurve = AnimationCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
            coin.heightMultiplier = 2;
            coin.heightOffsetAngleRange = angles;
        });
    }
};

TEST_F(FlyingObjectTest, TheBumpLeansAboutTheLineByItsAngle) {
    struct Case {
        float angle;
        Vector3 bump;
    };
    for (const Case& test : {Case{0, {0, 2, 0}}, Case{90, {0, 0, 2}}}) {
        SCOPED_TRACE(test.angle);
        Restart();
        // Repeats, for the restarted game, the step that the fixture's constructor took.
        runtime->Step(kStep);
        FlyingObject& coin = CoinTemplate({test.angle, test.angle}).Create({0, 1, 0}, {4, 1, 0}, nullptr);
        Step(2);
        EXPECT_NEAR(glm::length(coin.Object().Position() - (Vector3(2, 1, 0) + test.bump)), 0, 1e-5f);
    }
}

TEST_F(FlyingObjectTest, TellsOfItsLandingOnceAndGoesBackToItsPool) {
    FlyingObject& coins = CoinTemplate({0, 30});
    int landings = 0;
    FlyingObject& coin = coins.Create({0, 0, 0}, {0, 0, 3}, [&] { ++landings; });
    Step(3);
    EXPECT_EQ(landings, 0);
    // The fourth step completes the second: 3 * 0.25 = 0.75 was still short of it.
    Step();
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(coin.Object().Position(), Vector3(0, 0, 3));
    EXPECT_FALSE(coin.Object().IsActiveSelf());
    Step(3);
    EXPECT_EQ(landings, 1);
    // Comparing addresses proves that the same instance came back, not merely an equal one.
    EXPECT_EQ(&coins.Create({}, {1, 0, 0}, nullptr), &coin);
}

}  // namespace
