#include "platform/core/Math.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;

struct Approach {
    float from;
    float to;
    float smoothTime;
    float velocity = 0;
};

/// Runs the spring the way a routine does, until it equals its target, and says how many frames that took; -1 if it
/// passed the target on the way or was still going after a minute.
int FramesToLand(Approach approach) {
    float value = approach.from;
    float velocity = approach.velocity;
    const float side = Math::Sign(approach.from - approach.to);
    for (int frame = 0; frame < 3600; ++frame) {
        if (value == approach.to) {
            return velocity == 0 ? frame : -1;
        }
        value = Math::SettleTowards(value, approach.to, velocity, approach.smoothTime, kFrame);
        if (value != approach.to && Math::Sign(value - approach.to) != side) {
            return -1;
        }
    }
    return -1;
}

TEST(SettleTowards, LandsExactlyOnItsTargetWithoutPassingIt) {
    // A fill that drains to 0 is the hard one: with nothing to round it onto the target, a spring creeps on for ever.
    // Far from 0 the float's own steps are coarse, and a spring that waits to come nearer than one of them stalls.
    for (const Approach approach : {Approach{1, 0, 0.25f}, Approach{0, 1, 0.25f}, Approach{100, -3, 0.5f},
                                    Approach{0.3f, 0.2999f, 0.1f}, Approach{0, 1, 0.25f, 50}, Approach{2, 1, 1, 8},
                                    Approach{1500, 1000.5f, 0.3f}, Approach{-20000, -24000, 0.3f}}) {
        const int frames = FramesToLand(approach);
        EXPECT_GT(frames, 0) << approach.from << " to " << approach.to << " at " << approach.velocity;
        EXPECT_LT(frames, 60 * 12 * approach.smoothTime) << approach.from << " to " << approach.to;
    }
    EXPECT_EQ(FramesToLand({5, 5, 0.25f}), 0);
}

TEST(SettleTowards, TakesASmoothTimeOfZeroAsAtOnceAndAPausedFrameAsNoStep) {
    float velocity = 3;
    EXPECT_EQ(Math::SettleTowards(0, 7, velocity, 0, kFrame), 7);
    EXPECT_EQ(velocity, 0);

    velocity = 0;
    EXPECT_EQ(Math::SettleTowards(0, 7, velocity, 0.3f, 0), 0);
    EXPECT_EQ(Math::SettleTowards(0, 7, velocity, 0, 0), 0);

    Vector3 speed(0);
    Vector3 position(0, 5, -5);
    int frames = 0;
    for (; position != Vector3(1, 2, 3) && frames < 600; ++frames) {
        position = Math::SettleTowards(position, Vector3(1, 2, 3), speed, 0.2f, kFrame);
    }
    EXPECT_LT(frames, 600);
    EXPECT_EQ(speed, Vector3(0));
}

TEST(Rotations, CountTurnsCloserThanTheSameRotationRuleAsNoTurn) {
    const Quaternion quarter = Math::AngleAxis(90, Math::kUp);
    EXPECT_NEAR(Math::Angle(Quaternion(), quarter), 90, 1e-3);
    EXPECT_NEAR(Math::Dot(quarter, -quarter), -1, 1e-6);
    EXPECT_EQ(Math::Angle(quarter, -quarter), 0);
    EXPECT_EQ(Math::Angle(Quaternion(), Math::AngleAxis(0.1f, Math::kUp)), 0);
    EXPECT_GT(Math::Angle(Quaternion(), Math::AngleAxis(0.2f, Math::kUp)), 0.19f);
}

TEST(Rotations, TurnTowardsATargetByAtMostTheirStepAndLandOnIt) {
    const Quaternion from = Math::AngleAxis(10, Math::kRight);
    const Quaternion to = Math::AngleAxis(100, Math::kRight);

    EXPECT_EQ(Math::RotateTowards(from, to, 0), from);
    const Quaternion partWay = Math::RotateTowards(from, to, 30);
    EXPECT_NEAR(Math::Angle(from, partWay), 30, 1e-2);
    EXPECT_NEAR(Math::Angle(partWay, to), 60, 1e-2);
    EXPECT_EQ(Math::RotateTowards(from, to, 90), to);
    EXPECT_EQ(Math::RotateTowards(from, to, 500), to);
    const Quaternion nearlyThere = Math::AngleAxis(100.1f, Math::kRight);
    EXPECT_EQ(Math::RotateTowards(nearlyThere, to, 0), to);
    // The same turn written with its four numbers negated is still the one to land on, so a loop that waits for
    // equality ends.
    EXPECT_EQ(Math::RotateTowards(from, -to, 90), -to);

    // The short way round: 350 degrees one way is 10 the other.
    const Quaternion back = Math::AngleAxis(-10, Math::kUp);
    EXPECT_NEAR(Math::Angle(Math::AngleAxis(350, Math::kUp), back), 0, 1e-3);
    EXPECT_NEAR(Math::Angle(Quaternion(), Math::RotateTowards(Quaternion(), back, 4)), 4, 1e-2);
}

TEST(Vectors, TurnTowardsAnotherKeepingLevelAndChangingLengthByTheirStep) {
    const Vector3 turned = Math::RotateTowards({2, 0, 0}, {0, 0, 4}, 45, 1);
    EXPECT_NEAR(glm::length(turned), 3, 1e-5);
    EXPECT_NEAR(Math::Angle(turned, {1, 0, 0}), 45, 1e-3);
    EXPECT_NEAR(Math::Angle(turned, {0, 0, 1}), 45, 1e-3);
    EXPECT_EQ(Math::RotateTowards({2, 0, 0}, {0, 0, 4}, 90.5f, 5), Vector3(0, 0, 4));

    const Vector3 reversing = Math::RotateTowards({1, 0, 0}, {-1, 0, 0}, 90, 0);
    EXPECT_NEAR(reversing.y, 0, 1e-6);
    EXPECT_NEAR(std::abs(reversing.z), 1, 1e-5);
    EXPECT_EQ(Math::RotateTowards({0, 0, 0}, {0, 0, 4}, 10, 1), Vector3(0, 0, 1));
}

TEST(Vectors, ProjectOntoAPlaneAndKeepWholeAcrossNoPlane) {
    EXPECT_EQ(Math::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), Vector3(1, 0, 3));
    EXPECT_EQ(Math::Project({1, 2, 3}, {0, 5, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(Math::ProjectOnPlane({1, 2, 3}, {0, 0, 0}), Vector3(1, 2, 3));

    const Vector3 slope = Math::Normalized({0, 1, -1});
    const Vector3 along = Math::ProjectOnPlane({0, 0, 2}, slope);
    EXPECT_NEAR(glm::dot(along, slope), 0, 1e-6);
    EXPECT_NEAR(along.y, 1, 1e-6);
}

TEST(Rotations, LookingNowhereKeepsTheFacingOnlyWhenAskedTo) {
    const Quaternion facing = Math::AngleAxis(30, Math::kUp);
    EXPECT_EQ(Math::LookRotation({0, 0, 0}, Math::kUp, facing), facing);
    EXPECT_EQ(Math::LookRotation({0, 0, 0}), Quaternion());
    EXPECT_LT(glm::distance(Math::LookRotation({0, 0, 3}, Math::kUp, facing) * Math::kForward, Math::kForward), 1e-6);
}

}  // namespace
