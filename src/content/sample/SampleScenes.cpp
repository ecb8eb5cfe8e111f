#include "content/sample/SampleScenes.hpp"

#include "content/theme/Theme.hpp"
#include "platform/animation/Director.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/Scenes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace SampleScenes {

namespace {

// The orchard's colours, all drawn from the game's palette.
constexpr Color Mix(const Color& a, const Color& b, float share) {
    return a * (1 - share) + b * share;
}
const Color kSky = Mix(Theme::kCream, Theme::kTurquoise, 0.35f);
const Color kSand = Mix(Theme::kCream, Theme::kFadedInk, 0.45f);
const Color kTiles = Mix(Theme::kTurquoise, Theme::kCobalt, 0.25f);
const Color kLeaves = Mix(Theme::kTurquoise, Theme::kNight, 0.35f);
const Color kOrange = Mix(Theme::kGold, Theme::kWarning, 0.4f);
const Color kWood = Mix(Theme::kFadedInk, Theme::kInk, 0.3f);

// The orchard: its ground runs over x from -kHalfWidth to kHalfWidth and over z from -kHalfDepth to kHalfDepth, and a
// wall across it at kInnerWallZ has the gate in its middle.
constexpr float kHalfWidth = 7;
constexpr float kHalfDepth = 10;
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.4f;
constexpr float kInnerWallZ = 1;
constexpr float kGateWidth = 2;
constexpr Vector3 kGateClosed{0, kWallHeight / 2, kInnerWallZ};
/// Sunk into the ground, below its surface.
constexpr Vector3 kGateOpen{0, -kWallHeight / 2 - 0.15f, kInnerWallZ};
constexpr float kGateOpensAt = 1.5f;
constexpr float kGateOpeningSeconds = 1.5f;
constexpr Vector3 kGardenerStart{-1, 0, -8};

Matrix4 At(Vector3 position, Quaternion rotation = {}) {
    return Math::Compose(position, rotation, Vector3(1));
}

/// Draws a mesh whose colours are in its vertices, lit by the sun.
MeshRenderer& Show(SceneObject& object, Mesh mesh) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(Material::Lit());
    return renderer;
}

Mesh Colored(const Mesh& shape, const Color& color) {
    return Mesh().Append(shape, color);
}

/// A solid block that the mesh is baked from and that bodies bump into.
SceneObject& AddBlock(SceneObject& parent, std::string name, Vector3 center, Vector3 size, const Color& color,
                      Quaternion rotation = {}) {
    SceneObject& block = parent.AddChild(std::move(name));
    block.SetLocalPosition(center);
    block.SetLocalRotation(rotation);
    Show(block, Colored(MeshShapes::Box(size), color));
    block.Add<BoxCollider>().size = size;
    return block;
}

/// A tiled wall with a cream cap.
void AddWall(SceneObject& parent, Vector3 center, Vector3 size) {
    SceneObject& wall = AddBlock(parent, "Wall", center, size, kTiles);
    wall.Find<MeshRenderer>()->mesh.Append(MeshShapes::Box({size.x + 0.1f, 0.12f, size.z + 0.1f}), Theme::kCream,
                                           At({0, size.y / 2, 0}));
}

/// Its trunk stands in the agents' way; its crown is out of their reach.
void AddOrangeTree(SceneObject& parent, Vector3 foot) {
    SceneObject& tree = parent.AddChild("OrangeTree");
    tree.SetLocalPosition(foot);
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.16f, 1.4f, 8), Theme::kInk, At({0, 0.7f, 0}));
    mesh.Append(MeshShapes::Sphere(0.85f, 10), kLeaves, At({0, 1.8f, 0}));
    constexpr std::array<Vector3, 5> kOranges{
        {{0.6f, 1.7f, -0.5f}, {-0.55f, 1.95f, -0.5f}, {0.1f, 1.5f, -0.8f}, {0.7f, 2.1f, 0.2f}, {-0.7f, 1.6f, 0.3f}}};
    for (const Vector3& orange : kOranges) {
        mesh.Append(MeshShapes::Sphere(0.16f, 6), kOrange, At(orange));
    }
    Show(tree, std::move(mesh));
    auto& trunk = tree.Add<BoxCollider>();
    trunk.size = {0.4f, 1.4f, 0.4f};
    trunk.center = {0, 0.7f, 0};
}

/// Slides the track's object between two places over its clip, and bakes the navigation mesh again once it is there,
/// so that agents walk where it has opened the way.
class SlideBehaviour final : public ClipBehaviour {
public:
    SlideBehaviour(Vector3 from, Vector3 to) : from_(from), to_(to) {}

    void HandleClipFrame(const ClipFrame& frame) override {
        const float progress = frame.duration > 0 ? std::clamp(frame.time / frame.duration, 0.0f, 1.0f) : 1;
        Place(frame, progress * progress * (3 - 2 * progress));
        if (progress >= 1) {
            Settle();
        }
    }

    /// A play stopped part of the way, as when the scene closes, leaves it where it is.
    void HandleClipExited(const ClipFrame& frame) override {
        if (frame.time >= frame.duration) {
            Place(frame, 1);
            Settle();
        }
    }

private:
    void Place(const ClipFrame& frame, float share) const {
        if (frame.bound) {
            frame.bound->SetLocalPosition(Math::Lerp(from_, to_, share));
        }
    }

    void Settle() {
        if (!hasSettled_) {
            hasSettled_ = true;
            NavMesh::Bake();
        }
    }

    Vector3 from_;
    Vector3 to_;
    bool hasSettled_ = false;
};

class SlideAsset final : public ClipAsset {
public:
    SlideAsset(Vector3 from, Vector3 to) : from_(from), to_(to) {}

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override {
        return std::make_unique<SlideBehaviour>(from_, to_);
    }

private:
    Vector3 from_;
    Vector3 to_;
};

/// Keeps its object behind and above the target, easing after it, and looking a little ahead of it.
class FollowCamera final : public Component {
public:
    Ref<SceneObject> target;
    Vector3 offset{0, 10.5f, -7.5f};
    Vector3 lookAhead{0, 0, 2};
    float smoothTime = 0.35f;

    void HandleStarted() override { Snap(); }

    void HandleLateFrame() override {
        if (!target) {
            return;
        }
        const Vector3 wanted = target->Position() + offset;
        Object().SetPosition(Math::SmoothDamp(Object().Position(), wanted, velocity_, smoothTime, Time::Delta()));
        Object().SetRotation(Math::LookRotation(target->Position() + lookAhead - Object().Position()));
    }

private:
    void Snap() {
        if (target) {
            Object().SetPosition(target->Position() + offset);
            Object().SetRotation(Math::LookRotation(target->Position() + lookAhead - Object().Position()));
        }
    }

    Vector3 velocity_;
};

/// A finger that lifts where it came down sends the gardener there; one that drags pushes the ball the way it goes.
class OrchardTouch final : public Component {
public:
    Ref<NavMeshAgent> gardener;
    Ref<RigidBody> ball;
    Ref<SceneObject> goal;
    /// The fastest that a drag drives the ball, in units a second.
    float topSpeed = 7;

    void HandleFrame() override {
        Camera* camera = Camera::Main();
        if (!camera || Input::TouchCount() == 0) {
            return;
        }
        const Touch& touch = Input::GetTouch(0);
        if (touch.isWheelPinch) {
            return;
        }
        const std::optional<Vector3> point = GroundUnder(*camera, touch.position);
        if (touch.phase == TouchPhase::Began) {
            downAt_ = touch.position;
            isDragging_ = false;
            lastPoint_ = point;
            return;
        }
        const float dragThreshold = 0.03f * Screen::Size().y;
        isDragging_ = isDragging_ || glm::length(touch.position - downAt_) > dragThreshold;
        if (isDragging_ && point && lastPoint_ && ball && Time::Delta() > 0) {
            Push((*point - *lastPoint_) / Time::Delta());
        }
        lastPoint_ = point;
        if (touch.phase == TouchPhase::Ended && !isDragging_ && point) {
            SendGardener(*point);
        }
    }

private:
    void Push(Vector3 fingerVelocity) {
        fingerVelocity.y = 0;
        const float speed = glm::length(fingerVelocity);
        if (speed > topSpeed) {
            fingerVelocity *= topSpeed / speed;
        }
        Vector3 change = fingerVelocity - ball->Velocity();
        change.y = 0;
        // Half the way there each frame, so that the ball follows the finger's sweep, not each twitch of it.
        ball->AddForce(change * 0.5f, ForceMode::VelocityChange);
    }

    void SendGardener(Vector3 point) {
        if (gardener && gardener->SetDestination(point) && goal) {
            goal->SetPosition(gardener->Destination());
            goal->SetActive(true);
        }
    }

    /// The first solid thing that does not move under the finger, or the level of the ground.
    static std::optional<Vector3> GroundUnder(const Camera& camera, Vector2 screenPoint) {
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        if (const auto hit = Physics::Raycast(ray, 200); hit && !hit->collider->Object().FindInParents<RigidBody>()) {
            return hit->point;
        }
        if (ray.direction.y >= 0) {
            return std::nullopt;
        }
        return ray.PointAt(-ray.origin.y / ray.direction.y);
    }

    Vector2 downAt_{};
    std::optional<Vector3> lastPoint_;
    bool isDragging_ = false;
};

/// Circles a point at its own height, as a bird does over the trees.
class Circling final : public Component {
public:
    Vector3 center;
    float radius = 4;
    float degreesPerSecond = 40;
    float angle = 0;

    void HandleFrame() override {
        angle += degreesPerSecond * Time::Delta();
        const float radians = glm::radians(angle);
        const Vector3 heading{std::cos(radians), 0, -std::sin(radians)};
        Object().SetPosition(center + Vector3(std::sin(radians), 0, std::cos(radians)) * radius);
        Object().SetRotation(Math::LookRotation(degreesPerSecond >= 0 ? heading : -heading));
    }
};

/// Walks between two points, back and forth.
class Pacing final : public Component {
public:
    Vector3 there;
    Vector3 back;

    void HandleFrame() override {
        auto* agent = Object().Find<NavMeshAgent>();
        if (agent && !agent->PathPending() && agent->RemainingDistance() < 0.3f) {
            isGoingThere_ = !isGoingThere_;
            agent->SetDestination(isGoingThere_ ? there : back);
        }
    }

private:
    bool isGoingThere_ = false;
};

/// Plays the opening of the gate as the scene starts.
class Gatekeeper final : public Component {
public:
    Ref<SceneObject> gate;

    void HandleStarted() override {
        TimelineTrack slide;
        slide.AddClip(kGateOpensAt, kGateOpeningSeconds, std::make_shared<SlideAsset>(kGateClosed, kGateOpen));
        Object().Find<Director>()->Play(Timeline().On(*gate).Add(slide));
    }
};

/// A crate that lies still counts as static ground for the navigation mesh, so that the gardener walks round it; once
/// something knocks it on, it no longer does, until it rests again. Each change bakes the mesh again before its next
/// use.
class RestingObstacle final : public Component {
public:
    void HandleFrame() override {
        const auto* body = Object().Find<RigidBody>();
        auto* source = Object().Find<NavMeshSource>();
        if (body && source && source->IsEnabled() != body->IsSleeping()) {
            source->SetEnabled(body->IsSleeping());
        }
    }
};

Mesh GardenerMesh(const Color& coat) {
    Mesh mesh;
    mesh.Append(MeshShapes::Capsule(0.3f, 1.1f, 10), coat, At({0, 0.55f, 0}));
    mesh.Append(MeshShapes::Sphere(0.24f, 10), Theme::kCream, At({0, 1.3f, 0}));
    mesh.Append(MeshShapes::Cone(0.34f, 0.3f, 10), Theme::kGold, At({0, 1.6f, 0}));
    // A nose, so that the way it faces shows.
    mesh.Append(MeshShapes::Sphere(0.06f, 6), kOrange, At({0, 1.3f, 0.24f}));
    return mesh;
}

NavMeshAgent& AddGardener(SceneObject& parent, std::string name, Vector3 feet, const Color& coat) {
    SceneObject& gardener = parent.AddChild(std::move(name));
    gardener.SetPosition(feet);
    Show(gardener, GardenerMesh(coat));
    auto& agent = gardener.Add<NavMeshAgent>();
    agent.radius = 0.35f;
    agent.height = 1.7f;
    agent.speed = 3;
    agent.acceleration = 12;
    agent.angularSpeed = 360;
    return agent;
}

SceneObject& AddCrate(SceneObject& parent, Vector3 position, Quaternion rotation, float side) {
    SceneObject& crate = parent.AddChild("Crate");
    crate.SetPosition(position);
    crate.SetRotation(rotation);
    Mesh mesh;
    mesh.Append(MeshShapes::Box(Vector3(side)), kWood);
    mesh.Append(MeshShapes::Box({side * 1.02f, side * 0.18f, side * 1.02f}), Theme::kGold);
    Show(crate, std::move(mesh));
    crate.Add<BoxCollider>().size = Vector3(side);
    auto& body = crate.Add<RigidBody>();
    body.mass = 2;
    crate.Find<BoxCollider>()->friction = 0.6f;
    return crate;
}

void MakeObstacleAtRest(SceneObject& crate) {
    crate.Add<NavMeshSource>().SetEnabled(false);
    crate.Add<RestingObstacle>();
}

void BuildGround(SceneObject& orchard) {
    // The land outside the walls, which nothing walks on.
    SceneObject& land = orchard.AddChild("Land");
    land.SetLocalPosition({0, -0.02f, 0});
    Show(land, Colored(MeshShapes::Plane({80, 80}, 8), Mix(kSand, kLeaves, 0.25f)));

    auto& source = orchard.Add<NavMeshSource>();
    AddBlock(orchard, "Ground", {0, -0.5f, 0}, {2 * kHalfWidth, 1, 2 * kHalfDepth}, kSand);
    // The paths and the beds, a little raised and part of the ground.
    AddBlock(orchard, "Path", {0, 0.005f, -4.5f}, {1.6f, 0.01f, 11}, Theme::kCream);
    AddBlock(orchard, "Pool", {3, 0.01f, 6}, {3, 0.02f, 2}, Theme::kTurquoise);

    const float wallLength = 2 * kHalfWidth + kWallThickness;
    AddWall(orchard, {0, kWallHeight / 2, kHalfDepth}, {wallLength, kWallHeight, kWallThickness});
    AddWall(orchard, {0, kWallHeight / 2, -kHalfDepth}, {wallLength, kWallHeight, kWallThickness});
    AddWall(orchard, {kHalfWidth, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * kHalfDepth});
    AddWall(orchard, {-kHalfWidth, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * kHalfDepth});
    // Across the middle, on both sides of the gate.
    const float sideLength = kHalfWidth - kGateWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(orchard, {side * (kGateWidth / 2 + sideLength / 2), kWallHeight / 2, kInnerWallZ},
                {sideLength, kWallHeight, kWallThickness});
    }

    // A ramp up to a terrace in the south-east corner.
    constexpr Vector3 kRampSize{3, 1, 4};
    SceneObject& ramp = orchard.AddChild("Ramp");
    ramp.SetLocalPosition({4.5f, kRampSize.y / 2, -6.5f});
    const Mesh rampMesh = Colored(MeshShapes::Ramp(kRampSize), Theme::kSunlight);
    Show(ramp, rampMesh);
    ramp.Add<MeshCollider>().SetTriangles(rampMesh.vertices, rampMesh.triangles);
    source.AddRamp(ramp.LocalPosition(), kRampSize);
    AddBlock(orchard, "Terrace", {4.5f, 0.5f, -3.5f}, {3, 1, 2}, Theme::kSunlight);

    // A slope in the west that the crates tumble down.
    AddBlock(orchard, "Slope", {-4.6f, 1.0f, -5}, {5, 0.3f, 3.5f}, kWood, Math::AngleAxis(-22, {0, 0, 1}));

    AddOrangeTree(orchard, {0.2f, 0, -4.2f});
    AddOrangeTree(orchard, {-2.6f, 0, -1.6f});
    AddOrangeTree(orchard, {2.4f, 0, -1.4f});
    AddOrangeTree(orchard, {-4, 0, 5});
    AddOrangeTree(orchard, {-1.5f, 0, 7.5f});
    AddOrangeTree(orchard, {5, 0, 8.5f});
    // Crates stacked beside the path that the gardener walks round.
    AddBlock(orchard, "Stack", {-0.9f, 0.4f, -2.3f}, {1.2f, 0.8f, 0.8f}, kWood);
}

void BuildGate(SceneObject& root) {
    SceneObject& gate = root.AddChild("Gate");
    gate.SetLocalPosition(kGateClosed);
    const Vector3 size{kGateWidth, kWallHeight, kWallThickness * 0.6f};
    Mesh mesh;
    mesh.Append(MeshShapes::Box(size), Theme::kCobalt);
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
        mesh.Append(MeshShapes::Box({0.12f, size.y * 0.8f, size.z * 1.3f}), Theme::kGold, At({x, 0, 0}));
    }
    Show(gate, std::move(mesh));
    gate.Add<BoxCollider>().size = size;
    auto& body = gate.Add<RigidBody>();
    body.isKinematic = true;
    auto& source = gate.Add<NavMeshSource>();
    source.useColliders = false;
    source.AddBox({}, size);

    // Where the gate stands when it is open: what the checks of the scene measure against.
    SceneObject& opened = root.AddChild("GateOpen");
    opened.SetLocalPosition(kGateOpen);

    SceneObject& keeper = root.AddChild("Gatekeeper");
    keeper.Add<Director>();
    keeper.Add<Gatekeeper>().gate = gate;
}

}  // namespace

void Register() {
    Scenes::Register(kOrchard, BuildOrchard);
}

bool IsSample(std::string_view sceneName) {
    return sceneName == kOrchard;
}

void BuildOrchard(Scene& scene) {
    NavMesh::Settings().agentRadius = 0.35f;

    SceneObject& sunlight = scene.Add("Sun");
    sunlight.SetRotation(Math::Euler({50, -35, 0}));
    auto& sun = sunlight.Add<Sun>();
    sun.color = Mix(Theme::kSunlight, Theme::kCream, 0.6f);
    sun.ambient = kSky * 0.55f + Theme::kFadedInk * 0.1f;
    sun.ambient.a = 1;
    sun.intensity = 0.7f;

    SceneObject& orchard = scene.Add("Orchard");
    BuildGround(orchard);
    // Apart from the ground, whose colliders the mesh is baked from, as it moves.
    BuildGate(scene.Add("GateHouse"));

    SceneObject& actors = scene.Add("Actors");
    NavMeshAgent& gardener = AddGardener(actors, "Gardener", kGardenerStart, Theme::kCobalt);
    gardener.stoppingDistance = 0.05f;

    SceneObject& ball = actors.AddChild("Ball");
    ball.SetPosition({2.2f, 0.4f, -6.5f});
    Show(ball, Colored(MeshShapes::Sphere(0.4f, 14), Theme::kWarning));
    auto& ballShape = ball.Add<SphereCollider>();
    ballShape.radius = 0.4f;
    ballShape.bounciness = 0.3f;
    auto& ballBody = ball.Add<RigidBody>();
    ballBody.drag = 0.3f;
    ballBody.angularDrag = 0.3f;

    constexpr std::array<Vector3, 5> kCrateDrops{
        {{-5.5f, 4, -5.6f}, {-4.8f, 5.2f, -4.4f}, {-5.9f, 6.4f, -4.9f}, {-4.2f, 7.4f, -5.9f}, {-5.2f, 8.6f, -4}}};
    for (std::size_t i = 0; i < kCrateDrops.size(); ++i) {
        const float turn = 17.0f * static_cast<float>(i + 1);
        MakeObstacleAtRest(AddCrate(actors, kCrateDrops[i], Math::Euler({turn, turn * 1.7f, turn * 0.6f}), 0.55f));
    }

    SceneObject& goal = actors.AddChild("Goal");
    Mesh marker;
    marker.Append(MeshShapes::Cylinder(0.45f, 0.04f, 16), Theme::kGold, At({0, 0.03f, 0}));
    marker.Append(MeshShapes::Cylinder(0.3f, 0.05f, 16), Theme::kCream, At({0, 0.04f, 0}));
    Show(goal, std::move(marker));
    goal.SetActive(false);

    SceneObject& cameraObject = scene.Add("Camera");
    cameraObject.SetTag(std::string(Camera::kMainTag));
    Camera& camera = AttachPerspectiveCamera(cameraObject, 55);
    camera.background = kSky;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80;
    auto& follow = cameraObject.Add<FollowCamera>();
    follow.target = gardener.Object();

    auto& touch = scene.Add("Touch").Add<OrchardTouch>();
    touch.gardener = gardener;
    touch.ball = ballBody;
    touch.goal = goal;
}

void AddCrowd(int walkers, int crates, int birds) {
    SceneObject* actors = Scenes::FindNamed("Actors");
    if (!actors) {
        return;
    }
    SceneObject& crowd = actors->AddChild("Crowd");
    // Walkers in rows across the south half, each pacing to the north half and back through the gate.
    for (int i = 0; i < walkers; ++i) {
        const float x = -5.5f + static_cast<float>(i % 12);
        const float z = -9 + 0.9f * static_cast<float>(i / 12 % 8);
        const Vector3 north{-x * 0.8f, 0, 3 + static_cast<float>(i % 6)};
        const Color coat = i % 3 == 0 ? Theme::kTurquoise : i % 3 == 1 ? Theme::kCobalt : kOrange;
        NavMeshAgent& agent = AddGardener(crowd, "Walker", {x, 0, z}, coat);
        agent.avoidancePriority = 30 + i % 40;
        auto& pacing = agent.Object().Add<Pacing>();
        pacing.there = north;
        pacing.back = {x, 0, z};
    }
    // Crates dropped in layers over the north-east, to fall and settle.
    for (int i = 0; i < crates; ++i) {
        const float x = 1 + 0.75f * static_cast<float>(i % 7);
        const float z = 2 + 0.75f * static_cast<float>(i / 7 % 10);
        const float y = 1.5f + 0.8f * static_cast<float>(i / 70);
        const float turn = static_cast<float>(i * 37 % 90);
        AddCrate(crowd, {x - 1, y, z}, Math::Euler({turn, turn * 0.5f, 0}), 0.5f);
    }
    // Birds circling over the orchard, high and low.
    Mesh bird;
    bird.Append(MeshShapes::Sphere(0.18f, 6), Theme::kCream);
    bird.Append(MeshShapes::Box({0.9f, 0.04f, 0.22f}), Theme::kCream, At({0, 0.05f, 0}));
    bird.Append(MeshShapes::Cone(0.06f, 0.16f, 6), Theme::kGold, At({0, 0, 0.2f}, Math::Euler({90, 0, 0})));
    for (int i = 0; i < birds; ++i) {
        SceneObject& flyer = crowd.AddChild("Bird");
        Show(flyer, bird);
        auto& circling = flyer.Add<Circling>();
        circling.center = {0, 3 + 0.02f * static_cast<float>(i), 0};
        circling.radius = 2 + 0.03f * static_cast<float>(i % 150);
        circling.angle = static_cast<float>(i * 47 % 360);
        circling.degreesPerSecond = i % 2 == 0 ? 45 : -35;
    }
}

}  // namespace SampleScenes
