/*
 * Checks curves, rounding, Euler angles and weighted draws against worked values.
 */
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/WeightedList.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    // 1.5 is a quarter of the way from 1 to 3, so the value is 10 + 10 / 4.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // With flat ends this is 3t² - 2t³: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseIn(0, 0, 1, 1).Evaluate(0.5f), 0.25f);
    EXPECT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(0), 10);
    EXPECT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}

TEST(Math, RoundsHalfToEvenAndTakesEulerAnglesThereAndBack) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    EXPECT_EQ(Math::RoundToInt(std::nan("")), 0);
    EXPECT_LT(glm::distance(Math::EulerAngles(Math::Euler({30, 200, 340})), Vector3(30, 200, 340)), 1e-3);
}

TEST(WeightedList, DrawsInProportionAndNeverAWeightOfZero) {
    WeightedList<char> list;
    list.Add('a', 3);
    list.Add('b', 0);
    list.Add('c', 1);
    std::map<char, int> draws;
    for (int i = 0; i < 4000; ++i) {
        ++draws[list.Next()];
    }
    // Three draws in four fall on a; the standard deviation is about 27, so 120 leaves over four
    // of them.
    EXPECT_NEAR(draws['a'], 3000, 120);
    EXPECT_EQ(draws['b'], 0);
}

}  // namespace
