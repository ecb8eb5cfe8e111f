/*
 * Checks ray, overlap and trigger answers among plain colliders, with no rigid body in any scene.
 * Put spawns a shape and then places and turns it, so the queries that follow must see the
 * collider's present place rather than the one it was spawned at.
 */
#include "platform/physics/Physics.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;

class PhysicsTest : public GameTest {
protected:
    template <class Shape>
    Shape& Put(Vector3 position, float angle = 0) {
        Shape& shape = Spawn<Shape>();
        shape.Object().SetPosition(position);
        shape.Object().SetLocalAngle(angle);
        return shape;
    }
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderThatCounts) {
    auto& ball = Put<SphereCollider>({0, 0, 5});
    auto& box = Put<BoxCollider>({0, 0, 0});
    box.Object().SetLayer(3);
    // The direction has length 2, yet distances come out in world units: 9.5 to the box's face,
    // not half of it.
    const Ray ray{{0, 0, -10}, {0, 0, 2}};

    EXPECT_EQ(Physics::Raycast(ray)->collider, &box);
    EXPECT_FLOAT_EQ(Physics::Raycast(ray)->distance, 9.5f);
    EXPECT_EQ(Physics::Raycast(ray, 50, ~(1 << 3))->collider, &ball);
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}})->collider, &ball) << "it starts inside the box";
    EXPECT_FALSE(Physics::Raycast(ray, 9));
    EXPECT_FALSE(Physics::Raycast({{0.6f, 0, -10}}));

    box.Object().SetLocalAngle(45);
    EXPECT_TRUE(Physics::Raycast({{0.6f, 0, -10}}));
    box.Object().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &ball);
}

TEST_F(PhysicsTest, OverlapsRespectCornersScaleAndTheBuffer) {
    auto& box = Put<BoxCollider>({0, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({1, 0, 0}, 0.6f));
    // The nearest corner, (0.5, 0.5), is 0.71 away, beyond the radius of 0.6.
    EXPECT_FALSE(Physics::CheckSphere({1, 1, 0}, 0.6f));
    EXPECT_TRUE(box.Overlaps(Put<BoxCollider>({1.1f, 0, 0}, 45)));
    // Their upright bounds overlap, but along the diagonal the reaches 0.71 and 0.5 fall short of
    // the 1.41 between centres.
    EXPECT_FALSE(box.Overlaps(Put<BoxCollider>({1, 1, 0}, 45)));
    Collider* buffer[2];
    // Three boxes are in reach by now; the count stops at the buffer's size.
    EXPECT_EQ(Physics::OverlapSphere({}, 5, buffer), 2);

    auto& plank = Put<BoxCollider2D>({0, 0, 7}, 90);
    plank.Object().SetLocalScale({6, 1, 1});
    auto& disc = Put<CircleCollider2D>({2, 0, 0});
    // Turned upright, the plank reaches y = 3, and its depth of 7 does not matter.
    EXPECT_THAT(Physics::OverlapCircle({0, 3.2f}, 0.3f), ElementsAre(&plank));
    EXPECT_THAT(Physics::OverlapCircle({2.7f, 0}, 0.3f), ElementsAre(&disc));
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOnceOfComingAndGoing) {
    auto& zone = Put<BoxCollider>({0, 0, 0});
    auto& ball = Put<SphereCollider>({0.9f, 0, 0});
    zone.isTrigger = ball.isTrigger = true;
    std::string story;
    zone.TriggerEntered.Add(zone, [&] { story += "in "; });
    ball.TriggerEntered.Add(zone, [&] { story += "met "; });
    zone.TriggerExited.Add(zone, [&] { story += "out "; });

    // Several frames of unbroken overlap must still tell each side once.
    StepFrames(6);
    ball.Object().SetPosition({1.1f, 0, 0});
    StepFrames(6);
    EXPECT_EQ(story, "in met out ");

    // The ball is destroyed inside the zone's callback, so its own listener must stay silent and
    // no leaving may follow. The reference to it is dead after this.
    zone.TriggerEntered.Add(zone, [](Collider& other) { other.Object().DestroyImmediately(); });
    ball.Object().SetPosition({0, 0, 0});
    StepFrames(6);
    EXPECT_EQ(story, "in met out in ");
}

}  // namespace
