#include "support/GameTest.hpp"

namespace {

using TransformTest = GameTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTest, LooksAtAPointFromUnderATurnedParentAndKeepsItsFacingWhenToldToLookAtItself) {
    SceneObject& turret = SceneObject::Create("Turret");
    turret.SetPosition({0, 1, 0});
    turret.SetRotation(Math::Euler({0, 90, 20}));
    SceneObject& barrel = turret.AddChild("Barrel");
    barrel.SetLocalPosition({0, 0, 1});

    barrel.LookAt(Vector3(4, 1, 4));
    ExpectNear(barrel.Forward(), Math::Normalized(Vector3(4, 1, 4) - barrel.Position()));
    EXPECT_NEAR(barrel.Right().y, 0, 1e-5f);

    const Quaternion facing = barrel.Rotation();
    barrel.LookAt(barrel.Position());
    barrel.SetForward({0, 0, 0});
    barrel.SetUp({0, 0, 0});
    EXPECT_EQ(barrel.Rotation(), facing);
}

TEST_F(TransformTest, SetsEachAxisTurningTheLeastAndFacesLevelForward) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetRotation(Math::Euler({0, 90, 0}));

    // Tipped towards its own right, it still faces where it did.
    sign.SetUp(Math::Normalized({0, 1, -1}));
    ExpectNear(sign.Up(), Math::Normalized({0, 1, -1}));
    ExpectNear(sign.Forward(), {1, 0, 0});
    // Tipped towards where it faces, it bows by as much.
    SceneObject& post = SceneObject::Create("Post");
    post.SetUp(Math::Normalized({0, 1, 1}));
    ExpectNear(post.Forward(), Math::Normalized({0, -1, 1}));

    sign.SetRight({0, 0, 1});
    ExpectNear(sign.Right(), {0, 0, 1});

    sign.SetForward({0, -3, 3});
    ExpectNear(sign.Forward(), Math::Normalized({0, -1, 1}));
    EXPECT_NEAR(sign.Right().y, 0, 1e-5f);
}

TEST_F(TransformTest, TurnsAndMovesByItsOwnAxesOrTheWorldsButNotByItsScale) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.SetLocalScale(2);
    cart.Rotate({0, 90, 0});
    cart.Translate({0, 0, 1});
    ExpectNear(cart.Position(), {1, 0, 0});
    cart.Translate({0, 0, 1}, Space::World);
    ExpectNear(cart.Position(), {1, 0, 1});

    // A roll of its own turns about where it faces; one of the world's, about the world's forward axis.
    SceneObject& twin = SceneObject::Create("Twin");
    twin.SetRotation(cart.Rotation());
    cart.Rotate(Math::kForward, 90);
    twin.Rotate(Math::kForward, 90, Space::World);
    ExpectNear(cart.Forward(), {1, 0, 0});
    ExpectNear(twin.Forward(), {0, 1, 0});
    ExpectNear(cart.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(cart.InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    // Euler angles likewise: a pitch of its own tips where it faces down, one of the world's leaves it level.
    cart.SetRotation(Math::Euler({0, 90, 0}));
    twin.SetRotation(cart.Rotation());
    cart.Rotate({90, 0, 0});
    twin.Rotate({90, 0, 0}, Space::World);
    ExpectNear(cart.Forward(), {0, -1, 0});
    ExpectNear(twin.Forward(), {1, 0, 0});
}

}  // namespace
