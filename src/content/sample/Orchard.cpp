#include "content/sample/GateOpening.hpp"
#include "content/sample/OrchardControls.hpp"
#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleScenes.hpp"
#include "platform/animation/Director.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/Scenes.hpp"

#include <array>

namespace SampleScenes {

namespace {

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

void BuildGround(SceneObject& orchard) {
    // The land outside the walls, which nothing walks on.
    SceneObject& land = orchard.AddChild("Land");
    land.SetLocalPosition({0, -0.02f, 0});
    Show(land, Colored(MeshShapes::Plane({80, 80}, 8), Mix(kSand, kLeaves, 0.25f)));

    auto& source = orchard.Add<NavMeshSource>();
    AddBlock(orchard, "Ground", {0, -0.5f, 0}, {2 * kHalfWidth, 1, 2 * kHalfDepth}, kSand);
    // The path and the pool, a little raised and part of the ground.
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
    AddBlock(orchard, "Slope", {-4.6f, 1.0f, -5}, {5, 0.3f, 3.5f}, Theme::kSunlight, Math::AngleAxis(-22, {0, 0, 1}));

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
    auto& gatekeeper = keeper.Add<Gatekeeper>();
    gatekeeper.gate = gate;
    gatekeeper.closed = kGateClosed;
    gatekeeper.open = kGateOpen;
    gatekeeper.opensAt = kGateOpensAt;
    gatekeeper.openingSeconds = kGateOpeningSeconds;
}

void AddSun(Scene& scene) {
    SceneObject& sunlight = scene.Add("Sun");
    sunlight.SetRotation(Math::Euler({50, -35, 0}));
    auto& sun = sunlight.Add<Sun>();
    sun.color = Mix(Theme::kSunlight, Theme::kCream, 0.6f);
    sun.ambient = kSky * 0.55f + Theme::kFadedInk * 0.1f;
    sun.ambient.a = 1;
    sun.intensity = 0.7f;
}

RigidBody& AddBall(SceneObject& parent) {
    SceneObject& ball = parent.AddChild("Ball");
    ball.SetPosition({2.2f, 0.4f, -6.5f});
    Show(ball, Colored(MeshShapes::Sphere(0.4f, 14), Theme::kWarning));
    auto& shape = ball.Add<SphereCollider>();
    shape.radius = 0.4f;
    shape.bounciness = 0.3f;
    auto& body = ball.Add<RigidBody>();
    body.drag = 0.3f;
    body.angularDrag = 0.3f;
    return body;
}

/// Dropped above the slope, turned every way, to tumble down it and come to rest in the gardener's way.
void DropCrates(SceneObject& parent) {
    constexpr std::array<Vector3, 5> kCrateDrops{
        {{-5.5f, 4, -5.6f}, {-4.8f, 5.2f, -4.4f}, {-5.9f, 6.4f, -4.9f}, {-4.2f, 7.4f, -5.9f}, {-5.2f, 8.6f, -4}}};
    for (std::size_t i = 0; i < kCrateDrops.size(); ++i) {
        const float turn = 17.0f * static_cast<float>(i + 1);
        MakeObstacleAtRest(AddCrate(parent, kCrateDrops[i], Math::Euler({turn, turn * 1.7f, turn * 0.6f}), 0.55f));
    }
}

/// The ring that shows where the gardener is going; hidden until it is sent somewhere.
SceneObject& AddGoal(SceneObject& parent) {
    SceneObject& goal = parent.AddChild("Goal");
    Mesh marker;
    marker.Append(MeshShapes::Cylinder(0.45f, 0.04f, 16), Theme::kGold, At({0, 0.03f, 0}));
    marker.Append(MeshShapes::Cylinder(0.3f, 0.05f, 16), Theme::kCream, At({0, 0.04f, 0}));
    Show(goal, std::move(marker));
    goal.SetActive(false);
    return goal;
}

void AddCamera(Scene& scene, SceneObject& target) {
    SceneObject& cameraObject = scene.Add("Camera");
    cameraObject.SetTag(std::string(Camera::kMainTag));
    Camera& camera = AttachPerspectiveCamera(cameraObject, 55);
    camera.background = kSky;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80;
    cameraObject.Add<FollowCamera>().target = target;
}

}  // namespace

void BuildOrchard(Scene& scene) {
    NavMesh::Settings().agentRadius = kGardenerRadius;
    AddSun(scene);

    SceneObject& orchard = scene.Add("Orchard");
    BuildGround(orchard);
    // Apart from the ground, whose source bakes every collider below it: the gate moves, and has a source of its own.
    BuildGate(scene.Add("GateHouse"));

    SceneObject& actors = scene.Add("Actors");
    NavMeshAgent& gardener = AddGardener(actors, "Gardener", kGardenerStart, Theme::kCobalt);
    gardener.stoppingDistance = 0.05f;
    RigidBody& ball = AddBall(actors);
    DropCrates(actors);
    SceneObject& goal = AddGoal(actors);

    AddCamera(scene, gardener.Object());

    auto& touch = scene.Add("Touch").Add<OrchardTouch>();
    touch.gardener = gardener;
    touch.ball = ball;
    touch.goal = goal;
}

}  // namespace SampleScenes
