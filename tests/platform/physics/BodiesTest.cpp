/*
 * Checks rigid bodies, colliders, queries and triggers by building small scenes, stepping time and
 * comparing positions, speeds or hits. The fixture's Put makes standing colliders and Drop makes
 * bodies; both run a configure callback while the object is being built. A simulation exists while
 * there is an active body, and plain colliders answer queries without one, so some suites run
 * twice, the second time with a distant body added just to bring the simulation in. Expected
 * values follow from the unit-sized default shapes: half a unit from centre to face or surface.
 */
#include "platform/core/Services.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/GameTest.hpp"

namespace {

// In degrees. Its tangent is about 0.27, well below the ramp's default friction of 0.8, which is
// why a crate can hold on the slope.
constexpr float kRampTilt = 15;

class BodiesTest : public GameTest {
protected:
    /// A thing standing still, with a collider of its own.
    template <class Shape>
    Shape& Put(Vector3 position, Quaternion rotation = {}, const std::function<void(Shape&)>& configure = {}) {
        SceneObject& object = SceneObject::Build("Thing", nullptr, [&](SceneObject& root) {
            root.SetPosition(position);
            root.SetRotation(rotation);
            Shape& shape = root.Add<Shape>();
            // The callback is optional, and calling an empty std::function would throw. It runs
            // inside Build, so size, trigger flag and friction are set before the object is handed
            // back.
            if (configure) {
                configure(shape);
            }
        });
        return object.Get<Shape>();
    }

    /// A body with one collider.
    template <class Shape>
    RigidBody& Drop(Vector3 position, const std::function<void(RigidBody&, Shape&)>& configure = {}) {
        SceneObject& object = SceneObject::Build("Body", nullptr, [&](SceneObject& root) {
            root.SetPosition(position);
            // The body is added before its collider. Callers get the body back and reach the shape
            // through its object.
            RigidBody& body = root.Add<RigidBody>();
            Shape& shape = root.Add<Shape>();
            if (configure) {
                configure(body, shape);
            }
        });
        return object.Get<RigidBody>();
    }

    /// A wide board tilted about z, so that it falls away towards -x, whose top face passes through the origin.
    BoxCollider& Ramp(float friction = 0.8f) {
        const Quaternion tilt = Math::RotationZ(kRampTilt);
        // The board is 1 thick, so its centre goes half a unit below the surface along the tilted
        // normal: about (0.13, -0.48, 0). That is what brings the top face through the origin.
        return Put<BoxCollider>(tilt * Vector3(0, -0.5f, 0), tilt, [&](BoxCollider& box) {
            box.size = {20, 1, 20};
            box.friction = friction;
        });
    }

    /// The same ramp's top face as two triangles.
    MeshCollider& MeshRamp(float friction = 0.8f) {
        return Put<MeshCollider>({}, Math::RotationZ(kRampTilt), [&](MeshCollider& mesh) {
            mesh.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
            // The winding makes both triangles face up: for the first, the edges 0 to 2 and 0 to
            // 1, (20, 0, 20) and (20, 0, 0), have a cross product along +y. Swapping two indices
            // would turn a face down.
            mesh.triangles = {0, 2, 1, 0, 3, 2};
            mesh.friction = friction;
        });
    }

    // The ramp's surface normal, about (-0.26, 0.97, 0). As the surface passes through the origin,
    // the dot product of a position with it is the height above the ramp.
    static Vector3 RampUp() { return Math::RotationZ(kRampTilt) * Math::kUp; }

    // Looks without creating: a null result means that no simulation is running.
    static bool HasSimulation() { return Services::Get<PhysicsWorld>().FindSimulation() != nullptr; }
};

/// Whether the ramp is a solid box or a surface of triangles.
class RampTest : public BodiesTest, public testing::WithParamInterface<bool> {};

// Both ramps put the same plane through the origin, so the expectations hold for either parameter.
TEST_P(RampTest, ABodyFallsAndComesToRestOnARampWhileABallRollsDownIt) {
    if (GetParam()) {
        MeshRamp();
    } else {
        Ramp();
    }
    // Turned like the ramp, so that it lands flat rather than tumbling off a corner.
    auto& crate = Drop<BoxCollider>({3, 2, 0}, [](RigidBody& body, BoxCollider& box) {
        body.Object().SetRotation(Math::RotationZ(kRampTilt));
        box.friction = 0.8f;
    });
    auto& ball = Drop<SphereCollider>({-3, 3, 0}, [](RigidBody&, SphereCollider& sphere) { sphere.friction = 0.8f; });

    // Still in free fall: in 0.3 s it gains about 2.9 units a second and drops 0.44, from 2 to
    // 1.56. It would touch the ramp near y = 1.32, after about 0.37 s.
    StepSeconds(0.3f);
    EXPECT_LT(crate.Velocity().y, -2) << "it falls";
    EXPECT_LT(crate.Position().y, 1.6f);

    StepSeconds(1.7f);
    EXPECT_NEAR(glm::dot(ball.Position(), RampUp()), 0.5f, 0.05f) << "the ball is on the ramp";
    EXPECT_LT(ball.Velocity().x, -1) << "round, it rolls away downhill";
    EXPECT_LT(ball.Position().x, -3.5f);

    // Sleep is waited for, with a limit of 10 seconds, as the moment of settling differs between
    // the box and the mesh.
    ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }, 10));
    EXPECT_LT(glm::length(crate.Velocity()), 0.05f);
    // Resting flat on the ramp: its centre half a unit above the surface, and one of its faces down on it.
    EXPECT_NEAR(glm::dot(crate.Position(), RampUp()), 0.5f, 0.05f);
    const glm::mat3 axes = glm::mat3_cast(crate.Rotation());
    // Any of the three axes may end up along the normal, in either direction, so the best absolute
    // match counts. 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(std::max({std::abs(glm::dot(axes[0], RampUp())), std::abs(glm::dot(axes[1], RampUp())),
                        std::abs(glm::dot(axes[2], RampUp()))}),
              0.99f);
    EXPECT_GT(crate.Position().x, 2.5f) << "held by friction";
}

INSTANTIATE_TEST_SUITE_P(Both, RampTest, testing::Bool(), [](const auto& info) { return info.param ? "Mesh" : "Box"; });

/// The same answers whether the plain colliders give them or the simulation does.
class QueriesTest : public BodiesTest, public testing::WithParamInterface<bool> {};

TEST_P(QueriesTest, RaysAndOverlapsFindTheCollidersThatCount) {
    if (GetParam()) {
        // Far from every ray and sphere below, and weightless so that it stays there. It is
        // present just to make a simulation exist, which the assertion after the colliders
        // confirms.
        Drop<SphereCollider>({100, 0, 0}, [](RigidBody& body, SphereCollider&) { body.useGravity = false; });
    }
    auto& ball = Put<SphereCollider>({0, 0, 5});
    auto& box = Put<BoxCollider>({0, 0, 0});
    box.Object().SetLayer(3);
    ASSERT_EQ(HasSimulation(), GetParam());

    const Ray ray{{0, 0, -10}, Math::kForward};
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    // From z = -10 to the box's near face at -0.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, -Math::kForward), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->point, Vector3(0, 0, -0.5f)), 0, 1e-4f);
    // The mask has one bit per layer. Clearing bit 3 takes the box out, and the ray goes on to the
    // ball's surface at z = 4.5.
    const auto past = Physics::Raycast(ray, 50, ~(1 << 3));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->collider, &ball);
    EXPECT_NEAR(past->distance, 14.5f, 1e-4f);
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, Math::kForward})->collider, &ball) << "it starts inside the box";
    EXPECT_FALSE(Physics::Raycast(ray, 9));
    // The box reaches 0.5 to the side, so 0.6 misses. Turned by 45 degrees its corner reaches 0.5
    // · √2, about 0.71, and the same ray hits.
    EXPECT_FALSE(Physics::Raycast({{0.6f, 0, -10}, Math::kForward}));
    box.Object().SetLocalAngle(45);
    EXPECT_TRUE(Physics::Raycast({{0.6f, 0, -10}, Math::kForward})) << "a turned box reaches further";
    box.Object().SetLocalAngle(0);

    // A ball that reaches both, and one that reaches only the box.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 2.5f}, 2.1f), testing::ElementsAre(&ball, &box));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 2.5f}, 2.1f, ~(1 << 3)), testing::ElementsAre(&ball));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 1.2f}, 0.8f), testing::ElementsAre(&box));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2.5f}, 1.9f));
    // Room for one of the two that match: the count is what was written, not what was found.
    Collider* first[1];
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.5f}, 2.1f, first), 1);
    EXPECT_EQ(first[0], &ball);

    // No frame is stepped from here on, so queries must take in switching off, moving and scaling
    // by themselves.
    box.Object().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &ball);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 1.2f}, 0.8f), testing::IsEmpty());
    ball.Object().SetPosition({0, 0, 20});
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 29.5f, 1e-4f) << "asked again at once, after a move";
    // The radius doubles to 1, so the surface comes half a unit nearer: 30 - 1 = 29.
    ball.Object().SetLocalScale(Vector3(2));
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 29, 1e-4f) << "and after it grew";
}

INSTANTIATE_TEST_SUITE_P(Both, QueriesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Simulated" : "Plain"; });

TEST_F(BodiesTest, RaysAndBoxCastsTellWhatTheyMetAndItsFace) {
    auto& ramp = Ramp();
    auto& ball = Put<SphereCollider>({10, 8, 0});
    ball.Object().SetLayer(4);
    auto& pole = Put<CapsuleCollider>({-10, 5, 0});
    auto& roof = Put<MeshCollider>({0, 8, 0}, {}, [](MeshCollider& mesh) {
        mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
        mesh.triangles = {0, 2, 1, 0, 3, 2};
    });

    const auto down = Physics::Raycast({{0, 5, 0}, -Math::kUp}, 10);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, &ramp);
    EXPECT_NEAR(down->distance, 5, 1e-4f);
    EXPECT_NEAR(glm::dot(down->normal, RampUp()), 1, 1e-5f);

    struct Case {
        Ray ray;
        const Collider* expected;
        Vector3 normal;
    };
    // The last two rays meet the roof from above and from below. A triangle surface is hit from
    // either side, and the normal reported faces the ray.
    for (const auto& [ray, expected, normal] : {
             Case{{{20, 8, 0}, -Math::kRight}, &ball, Math::kRight},
             Case{{{-10, 5, -5}, Math::kForward}, &pole, -Math::kForward},
             Case{{{-10, 20, 0}, -Math::kUp}, &pole, Math::kUp},
             Case{{{0.5f, 20, 0}, -Math::kUp}, &roof, Math::kUp},
             Case{{{0.5f, 7, 0}, Math::kUp}, &roof, -Math::kUp},
         }) {
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, expected);
        EXPECT_NEAR(glm::distance(hit->normal, normal), 0, 1e-4f) << ray.origin.x << " " << ray.origin.y;
    }
    // Both the ball's layer 4 and layer 0 are cleared from the mask.
    EXPECT_FALSE(Physics::Raycast({{20, 8, 0}, -Math::kRight}, 30, ~(1 << 4) & ~1)) << "everything masked out";
    // The centre goes up by one and the object down by one, so the roof stays at y = 8 and the ray
    // from 20 still travels 12.
    roof.center = {0, 1, 0};
    roof.Object().SetPosition({0, 7, 0});
    EXPECT_NEAR(Physics::Raycast({{0.5f, 20, 0}, -Math::kUp})->distance, 12, 1e-4f) << "where its centre puts it";

    // A box held level and let down onto the ramp meets it first at its corner uphill.
    const auto cast = Physics::BoxCast({0, 4, 0}, {0.5f, 0.5f, 0.5f}, -Math::kUp);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->collider, &ramp);
    EXPECT_NEAR(glm::dot(cast->normal, RampUp()), 1, 1e-3f);
    // At x = 0.5, under the uphill corner, the ramp stands 0.5 · tan 15°, about 0.13, high. The
    // box's bottom starts at 3.5, so it travels about 3.37.
    const float cornerHeight = 0.5f * std::tan(glm::radians(kRampTilt));
    EXPECT_NEAR(cast->distance, 4 - 0.5f - cornerHeight, 0.02f);
    // Bullet rounds a box's corners a little, so the touch lies just inside the corner.
    EXPECT_NEAR(cast->point.x, 0.5f, 0.04f);

    // Turned like the ramp, it lands flat; one that starts inside the ball does not meet it.
    const auto turned = Physics::BoxCast({0, 4, 0}, {0.5f, 0.5f, 0.5f}, -Math::kUp, Math::RotationZ(kRampTilt));
    ASSERT_TRUE(turned);
    // Lying flat, the centre is 0.5 from the surface along the normal, which is 0.5 / cos 15°,
    // about 0.52, straight up. The way down is therefore about 3.48.
    EXPECT_NEAR(turned->distance, 4 - 0.5f / std::cos(glm::radians(kRampTilt)), 0.02f);
    // This box just catches the ramp's end: its side is at x = 9.8, and the board's lower edge
    // reaches 10 · cos 15° + sin 15°, about 9.92. Moving the ball further out would make it miss.
    const auto outOfBall = Physics::BoxCast({10, 8, 0}, {0.2f, 0.2f, 0.2f}, -Math::kUp);
    ASSERT_TRUE(outOfBall);
    EXPECT_EQ(outOfBall->collider, &ramp);
    // A range of 1 ends far above the ramp. The next cast has range enough, but its mask admits
    // just the ball's layer, and the ball is not in its way.
    EXPECT_FALSE(Physics::BoxCast({0, 4, 0}, {0.5f, 0.5f, 0.5f}, -Math::kUp, {}, 1));
    EXPECT_FALSE(Physics::BoxCast({0, 4, 0}, {0.5f, 0.5f, 0.5f}, -Math::kUp, {}, 10, 1 << 4));
}

/// The same story whether the triggers are found by the plain colliders alone or by the simulation.
class TriggersTest : public BodiesTest, public testing::WithParamInterface<bool> {};

TEST_P(TriggersTest, NoOneHearsOfAContactWithWhatWasSwitchedOffEarlierInTheStep) {
    if (GetParam()) {
        Drop<SphereCollider>({100, 0, 0}, [](RigidBody& body, SphereCollider&) { body.useGravity = false; });
    }
    // The zone reaches from -2 to 2 on each axis, so balls of radius 0.5 at 5 and -5 start well
    // outside it.
    auto& zone = Put<BoxCollider>({0, 0, 0}, {}, [](BoxCollider& box) {
        box.isTrigger = true;
        box.size = Vector3(4);
    });
    auto& first = Put<SphereCollider>({5, 0, 0});
    auto& second = Put<SphereCollider>({-5, 0, 0});
    zone.Object().SetName("zone");
    first.Object().SetName("first");
    second.Object().SetName("second");
    ASSERT_EQ(HasSimulation(), GetParam());

    std::string story;
    // The inner callbacks outlive this call, so they hold the story by reference but copy the name
    // pointer, which is a parameter here.
    const auto tell = [&](Collider& listener, const char* what) {
        listener.TriggerEntered.Add(listener, [&story, what](Collider& other) {
            story += fmt::format("{} meets {}, ", what, other.Object().Name());
        });
        listener.TriggerExited.Add(listener, [&story, what](Collider& other) {
            story += fmt::format("{} leaves {}, ", what, other.Object().Name());
        });
    };
    tell(zone, "zone");
    tell(first, "first");
    tell(second, "second");
    // Whoever comes first shuts the door on the second.
    zone.TriggerEntered.Add(zone, [&](Collider& other) {
        if (&other == &first) {
            second.Object().SetActive(false);
        }
    });

    first.Object().SetPosition({1, 0, 0});
    second.Object().SetPosition({-1, 0, 0});
    // Both balls moved in before the same step, so both contacts are due together. The second's
    // must be dropped, on the zone's side as well as its own, once the first's listener has
    // switched it off.
    StepFrames(3);
    EXPECT_EQ(story, "zone meets first, first meets zone, ");

    story.clear();
    StepFrames(3);
    EXPECT_EQ(story, "") << "the second never came in, so it never leaves";

    // It still stands at -1, inside the zone, so switching it on must count as coming in without
    // any movement.
    second.Object().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(story, "zone meets second, second meets zone, ") << "switched on where it already overlaps";

    story.clear();
    first.Object().SetActive(false);
    second.Object().SetPosition({-5, 0, 0});
    StepFrames(3);
    // The first is switched off and hears nothing of its own leaving, while the zone does. The
    // second is still active, so both sides are told.
    EXPECT_EQ(story, "zone leaves first, zone leaves second, second leaves zone, ");
}

INSTANTIATE_TEST_SUITE_P(Both, TriggersTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Simulated" : "Plain"; });

TEST_F(BodiesTest, AKinematicBodySentAlongPushesADynamicOne) {
    Put<BoxCollider>({0, -0.5f, 0}, {}, [](BoxCollider& box) { box.size = {40, 1, 40}; });
    auto& pusher = Drop<BoxCollider>({-3, 0.5f, 0}, [](RigidBody& body, BoxCollider&) { body.isKinematic = true; });
    auto& crate = Drop<BoxCollider>({0, 0.5f, 0});
    // Added to a body that already exists, so the collider must join it afterwards. Its centre
    // lies 1 above the crate's, clear of the pusher's height.
    crate.Object().AddChild("Handle").Add<SphereCollider>().center = {0, 1, 0};

    StepSeconds(0.5f);
    EXPECT_NEAR(crate.Position().x, 0, 1e-3f);
    float fastest = 0;
    // A hundred targets 0.05 apart take the pusher from -3 to 2. Two half widths make it touch the
    // crate when it reaches -1, so the crate ends about one unit ahead, at 3.
    for (int step = 1; step <= 100; ++step) {
        pusher.MovePosition({-3 + 0.05f * step, 0.5f, 0});
        StepFrames();
        StepFrames();
        StepFrames();
        // Speed is sampled along the way, as the end position alone would not tell carrying from
        // being moved aside without any velocity.
        fastest = std::max(fastest, crate.Velocity().x);
    }
    EXPECT_NEAR(pusher.Position().x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(pusher.Position().y, 0.5f) << "nothing pushes a kinematic body";
    EXPECT_GT(crate.Position().x, 2.9f) << "pushed ahead";
    EXPECT_GT(fastest, 0.5f) << "carried along as fast as the pusher goes, not shoved out of its way";
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);

    // Rays and balls name the part of a body that they met.
    auto& handle = crate.Object().Child(0).Get<SphereCollider>();
    const Vector3 knob = handle.WorldCenter();
    // The handle's ball sits on top of the crate, so a ray from above meets it first, while the
    // ray along z at the crate's centre height passes beneath it.
    EXPECT_EQ(Physics::Raycast({knob + Vector3(0, 5, 0), -Math::kUp})->collider, &handle);
    EXPECT_EQ(Physics::Raycast({crate.Position() - Vector3(0, 0, 5), Math::kForward})->collider,
              &crate.Object().Get<BoxCollider>());
    EXPECT_THAT(Physics::OverlapSphere(knob, 0.1f), testing::ElementsAre(&handle));
}

TEST_F(BodiesTest, ABodySwitchedOffLeavesItsCollidersToTheBodyAboveIt) {
    // With no friction on the ice or the cart, even a light knock shows as movement.
    Put<BoxCollider>({0, -0.5f, 0}, {}, [](BoxCollider& ice) {
        ice.size = {40, 1, 40};
        ice.friction = 0;
    });
    auto& cart = Drop<BoxCollider>({0, 0.5f, 0}, [](RigidBody&, BoxCollider& box) { box.friction = 0; });
    SceneObject& seat = cart.Object().AddChild("Seat");
    seat.SetLocalPosition({0, 1, 0});
    // A body below another body: while enabled, it owns the seat's collider.
    auto& inner = seat.Add<RigidBody>();
    seat.Add<SphereCollider>().radius = 0.4f;
    StepSeconds(0.5f);
    // Switched off after the simulation has run with it, so the collider has to change hands in a
    // running simulation.
    inner.SetEnabled(false);

    // At height 1.5 with radius 0.2 its lowest point is 1.3, above the cart's top at 1. It can
    // strike the seat but not the cart's own box.
    auto& stone = Drop<SphereCollider>({-3, 1.5f, 0}, [](RigidBody& body, SphereCollider& sphere) {
        body.useGravity = false;
        sphere.radius = 0.2f;
    });
    stone.SetVelocity({6, 0, 0});
    StepSeconds(1);
    EXPECT_GT(cart.Position().x, 0.2f) << "the stone knocked the seat, and the seat is the cart's";
}

TEST_F(BodiesTest, ASleepingBodyWakesWhenWhatItLiesOnMovesOrGoes) {
    auto& shelf = Put<BoxCollider>({0, -0.5f, 0}, {}, [](BoxCollider& box) { box.size = {4, 1, 4}; });
    auto& floor = Put<BoxCollider>({0, -10.5f, 0}, {}, [](BoxCollider& box) { box.size = {40, 1, 40}; });
    auto& crate = Drop<BoxCollider>({0, 0.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }, 10));

    // The shelf is 4 wide, so ten units to the side leaves nothing under the crate. A sleeping
    // body is not simulated, so without being woken it would hang in the air.
    shelf.Object().SetPosition({10, -0.5f, 0});
    StepSeconds(0.5f);
    EXPECT_FALSE(crate.IsSleeping());
    // Half a second of falling is about 1.2 units, from 0.5 to roughly -0.7.
    EXPECT_LT(crate.Position().y, -0.5f) << "the shelf slid away from under it";

    // The crate was just seen awake, so this waits for a new sleep and is not satisfied by the old
    // one. The floor's top is at -10, hence a rest at -9.5.
    ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }, 10));
    EXPECT_NEAR(crate.Position().y, -9.5f, 0.05f);
    floor.Object().SetActive(false);
    StepSeconds(0.5f);
    EXPECT_LT(crate.Position().y, -10) << "the floor went";
}

/// Does something in every fixed step.
struct EachStep final : Component {
    // Must be set before the first fixed step, since it is called unchecked and an empty
    // std::function throws.
    std::function<void()> action;

    void HandleFixedStep() override { action(); }
};

TEST_F(BodiesTest, ForcesGravityAndVelocityAreTheBodysOwn) {
    auto& drifter = Drop<SphereCollider>({0, 0, 0}, [](RigidBody& body, SphereCollider&) {
        body.useGravity = false;
        body.mass = 2;
    });
    auto& faller = Drop<SphereCollider>({5, 0, 0}, [](RigidBody& body, SphereCollider&) { body.mass = 4; });
    drifter.SetVelocity({1, 0, 0});
    int steps = 0;
    // Forces are given anew in every fixed step. Counting the steps as well lets the expected
    // speeds follow the time really simulated instead of an assumed exact second.
    Spawn<EachStep>().action = [&] {
        drifter.AddForce({0, 0, 2}, ForceMode::Acceleration);
        faller.AddForce({0, 0, 8});
        ++steps;
    };
    StepSeconds(1);
    const float seconds = Time::kFixedDelta * static_cast<float>(steps);
    EXPECT_NEAR(drifter.Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(drifter.Velocity().y, 0, 1e-4f);
    // Acceleration mode leaves the mass of 2 out: 2 a second is gained, as it is by 8 on a mass of
    // 4 in the default mode.
    EXPECT_NEAR(drifter.Velocity().z, 2 * seconds, 1e-3f) << "whatever its mass";
    EXPECT_NEAR(faller.Velocity().y, -9.81f * seconds, 1e-2f);
    EXPECT_NEAR(faller.Velocity().z, 2 * seconds, 1e-3f) << "8 newtons on 4 kilograms";

    faller.Object().SetPosition({5, 10, 0});
    // The second of falling left a speed of nearly 10, which would use up the 0.1 allowed below in
    // about a hundredth of a second.
    faller.SetVelocity({});
    StepFrames();
    EXPECT_GT(faller.Position().y, 9.9f) << "teleported";
}

TEST_F(BodiesTest, ASlowBodyKeepsItsSpeed) {
    auto& drifter = Drop<SphereCollider>({0, 0, 0}, [](RigidBody& body, SphereCollider&) { body.useGravity = false; });
    // Bullet by default lets a body sleep after 2 seconds below 0.8 units a second. Half a unit
    // for 4 seconds is well inside that, so a drifting body would stop if those limits applied.
    drifter.SetVelocity({0.5f, 0, 0});
    StepSeconds(4);
    EXPECT_FALSE(drifter.IsSleeping());
    EXPECT_NEAR(drifter.Velocity().x, 0.5f, 1e-3f);
    EXPECT_NEAR(drifter.Position().x, 2, 0.1f);
}

TEST_F(BodiesTest, TurnsAreInRadiansAndKeepTheirAxes) {
    auto& spinner = Drop<SphereCollider>({0, 0, 0}, [](RigidBody& body, SphereCollider&) {
        body.useGravity = false;
        // Without this the spin would fade, and the angle could not be worked out from speed and
        // time alone.
        body.angularDrag = 0;
    });
    auto& turnstile = Drop<BoxCollider>({5, 0, 0}, [](RigidBody& body, BoxCollider&) { body.isKinematic = true; });
    spinner.SetAngularVelocity({0, glm::pi<float>() / 2, 0});
    int steps = 0;
    Spawn<EachStep>().action = [&] { ++steps; };
    // Asked for once: the turn must be reached and then held for the rest of the second.
    turnstile.MoveRotation(glm::angleAxis(glm::radians(30.0f), Math::kRight));
    StepSeconds(1);

    // A quarter turn a second about y takes forward (+z) towards +x.
    const float turned = glm::pi<float>() / 2 * Time::kFixedDelta * static_cast<float>(steps);
    EXPECT_NEAR(glm::distance(spinner.Rotation() * Math::kForward, Vector3(std::sin(turned), 0, std::cos(turned))), 0,
                1e-3f);
    EXPECT_NEAR(spinner.AngularVelocity().y, glm::pi<float>() / 2, 1e-4f);
    EXPECT_NEAR(
        glm::distance(turnstile.Rotation() * Math::kUp, glm::angleAxis(glm::radians(30.0f), Math::kRight) * Math::kUp),
        0, 1e-4f);
    EXPECT_FLOAT_EQ(turnstile.Position().x, 5);
}

TEST_F(BodiesTest, ABoardPaysForNoSimulationAndANewRunStartsAfresh) {
    Put<BoxCollider>({0, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(HasSimulation());

    // Both settings are global and differ from what a new run starts with, so that the restart
    // below has something to undo.
    Physics::SetGravity({0, 5, 0});
    Physics::SetLayersCollide(0, 0, false);
    auto& riser = Drop<SphereCollider>({0, 10, 0});
    StepSeconds(0.2f);
    // The upward gravity is in force although it was set before any simulation existed.
    EXPECT_GT(riser.Position().y, 10);
    EXPECT_TRUE(HasSimulation());
    riser.Object().SetActive(false);
    StepFrames(3);
    EXPECT_FALSE(HasSimulation()) << "the body is gone, and the board pays for nothing again";
    // The box is still found by a ray with no simulation to ask.
    EXPECT_TRUE(Physics::Raycast({{0, 0, -5}, Math::kForward}));

    Restart();
    EXPECT_FALSE(HasSimulation());
    EXPECT_TRUE(Physics::LayersCollide(0, 0));
    Put<BoxCollider>({0, 0, 0});
    auto& faller = Drop<SphereCollider>({0, 2, 0});
    StepSeconds(1);
    // Each leftover would show: upward gravity would lift the ball away, and layers kept apart
    // would let it fall through. Coming to rest at 0.5 + 0.5 = 1 needs both to be reset.
    EXPECT_NEAR(faller.Position().y, 1, 0.05f) << "down with gravity, onto the box below";
}

}  // namespace
