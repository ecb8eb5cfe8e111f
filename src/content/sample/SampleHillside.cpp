/*
 * Builds a walkable hillside from a ramp, a terrace, a wall and kerbs, and equips a figure to walk
 * it by physics. The slope is made three times from the same measures: a mesh to see, a collider
 * on the slope layer for rigid bodies, and a ramp in the navigation source for agents. A steering
 * component hands its direction and speed to the character mover every frame, and
 * MakeSlopeWalker() links the two.
 */
#include "content/sample/SampleHillside.hpp"

#include "content/sample/OrchardParts.hpp"
#include "kit/walker/CharacterMover.hpp"
#include "platform/core/Time.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/MeshShapes.hpp"

namespace SampleHillside {

namespace {

// Changing one radius alone stops the build: the navigation mesh is baked for the gardeners'
// width, and the keeper has to fit where it leads.
static_assert(kKeeperRadius == SampleScenes::kGardenerRadius);

using SampleScenes::AddBlock;
using SampleScenes::Mix;

const Color kGrass = Mix(SampleScenes::kSand, SampleScenes::kLeaves, 0.45f);
constexpr float kWallHeight = 1.2f;
/// How far the kerbs stand above what they line.
constexpr float kKerbHeight = 0.5f;

constexpr float kKeeperSpeed = 3;
/// Degrees a second.
constexpr float kKeeperTurnSpeed = 540;

/// A low tiled wall with a cream cap along a side of the hillside, from the ground up.
void AddKerb(SceneObject& hill, Vector3 center, Vector3 size, Quaternion rotation = {}) {
    SceneObject& kerb = AddBlock(hill, "Kerb", center, size, SampleScenes::kTiles, rotation);
    kerb.Find<MeshRenderer>()->mesh.Append(MeshShapes::Box({size.x + 0.06f, 0.1f, size.z + 0.02f}), Theme::kCream,
                                           SampleScenes::At({0, size.y / 2, 0}));
}

/// Both sides of the slope and the terrace, so that whoever climbs it stays on it.
void AddKerbs(SceneObject& hill, float height) {
    // Measured along the incline, not the ground: 4 / cos 20° is about 4.26.
    const float slopeSpan = kSlopeLength / std::cos(glm::radians(kSlopeTilt));
    const Quaternion along = Math::AngleAxis(-kSlopeTilt, Math::kRight);
    const float terraceZ = kFootZ + kSlopeLength + kTerraceLength / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kWidth + kKerbThickness) / 2;
        // Its top runs kKerbHeight above the slope's middle line, and it reaches down into the ground.
        const Vector3 middle{x, height / 2, kFootZ + kSlopeLength / 2};
        // With a height of about 1.46 the kerb is 1.96 deep. Its centre goes 0.5 - 0.98 = -0.48
        // along the slope's own upright, which leaves the top 0.5 above the surface.
        const float reach = kKerbHeight + height;
        AddKerb(hill, middle + along * Vector3(0, kKerbHeight - reach / 2, 0), {kKerbThickness, reach, slopeSpan},
                along);
        AddKerb(hill, {x, (height + kKerbHeight) / 2, terraceZ},
                {kKerbThickness, height + kKerbHeight, kTerraceLength});
    }
}

}  // namespace

float TerraceHeight() {
    // `kSlopeLength` runs along the ground, so the rise is 4 * tan 20°, about 1.46.
    return kSlopeLength * std::tan(glm::radians(kSlopeTilt));
}

SceneObject& AddHillside(SceneObject& parent, Vector3 center, Quaternion rotation) {
    SceneObject& hill = parent.AddChild("Hillside");
    hill.SetLocalPosition(center);
    hill.SetLocalRotation(rotation);
    auto& source = hill.Add<NavMeshSource>();
    const float height = TerraceHeight();

    const Vector3 slopeSize{kWidth, height, kSlopeLength};
    SceneObject& slope = hill.AddChild("HillSlope");
    slope.SetLayer(kSlopeLayer);
    slope.SetLocalPosition({0, height / 2, kFootZ + kSlopeLength / 2});
    const Mesh ramp = SampleScenes::Colored(MeshShapes::Ramp(slopeSize), kGrass);
    // Taken from the bare ramp, before the stones join the visible mesh, so that feet meet one
    // smooth surface.
    slope.Add<MeshCollider>().SetTriangles(ramp.vertices, ramp.triangles);
    // A path of cream stones up its middle, a little above the grass.
    Mesh look = ramp;
    const Quaternion along = Math::AngleAxis(-kSlopeTilt, Math::kRight);
    constexpr int kStones = 4;
    for (int i = 0; i < kStones; ++i) {
        const float z = -kSlopeLength / 2 + (static_cast<float>(i) + 0.5f) * kSlopeLength / kStones;
        // For the first stone z is -1.5 and y is -0.73 + 0.5 * 0.364 + 0.02, about -0.53. The 0.02
        // is half a stone's thickness, so that it rests on the grass.
        const float y = -height / 2 + (z + kSlopeLength / 2) * std::tan(glm::radians(kSlopeTilt)) + 0.02f;
        look.Append(MeshShapes::Box({1.1f, 0.04f, 0.55f}), Theme::kCream, SampleScenes::At({0, y, z}, along));
    }
    SampleScenes::Show(slope, std::move(look));
    source.AddRamp(slope.LocalPosition(), slopeSize);

    const float terraceZ = kFootZ + kSlopeLength + kTerraceLength / 2;
    AddBlock(hill, "HillTop", {0, height / 2, terraceZ}, {kWidth, height, kTerraceLength}, SampleScenes::kSand);
    // It stands on the terrace's last 0.4 units, from z 2.6 to 3, and its width of 3.6 covers the
    // ends of the kerbs too.
    SampleScenes::AddWall(hill, {0, height + kWallHeight / 2, kWallFaceZ + kWallThickness / 2},
                          {kWidth + 2 * kKerbThickness, kWallHeight, kWallThickness});
    AddKerbs(hill, height);
    SampleScenes::AddOrangeTree(hill, {-kWidth / 2 + 0.5f, height, terraceZ - 0.2f});
    return hill;
}

TamskAssets::Movement::CharacterMover& MakeSlopeWalker(SceneObject& figure) {
    auto& steering = figure.Add<CharacterMoverSteering>();
    steering.linearSpeed = kKeeperSpeed;
    steering.angularSpeed = kKeeperTurnSpeed;

    auto& body = figure.Add<RigidBody>();
    body.freezeRotation = true;
    auto& capsule = figure.Add<CapsuleCollider>();
    capsule.radius = kKeeperRadius;
    capsule.height = kKeeperHeight;
    capsule.center = {0, kKeeperHeight / 2, 0};
    // It slides along walls rather than sticking to them.
    capsule.friction = 0;

    auto& mover = figure.Add<TamskAssets::Movement::CharacterMover>();
    mover.movingBodySize = {2 * kKeeperRadius, kKeeperHeight, 2 * kKeeperRadius};
    mover.groundLayer = kGroundMask;
    // The mover takes masks, not layer numbers: layer 6 becomes 64.
    mover.slopesLayer = 1 << kSlopeLayer;
    mover.maxSlopeLimit = kKeeperMaxSlope;
    mover.SetLinearSpeed(kKeeperSpeed);
    // HandleFrame() uses the mover unchecked, so this has to be set before the figure's first
    // frame.
    steering.mover = mover;
    return mover;
}

// The last direction set stays in force until another replaces it, so a walk ends by setting zero.
// At 540 degrees a second the body turns up to 9 degrees in a frame of 1/60 second.
void CharacterMoverSteering::HandleFrame() {
    const Vector3 heading{direction_.x, 0, direction_.z};
    mover->SetDirection(heading);
    mover->SetLinearSpeed(FinalLinearSpeed());
    mover->SetCanMove(IsMoving());
    if (IsMoving() && mover->m_Rigidbody) {
        mover->RotateTo(*mover->m_Rigidbody, heading, AngularSpeed() * Time::Delta());
    }
}

void CharacterMoverSteering::LookAt(Vector3 position) {
    const Vector3 heading = position - Object().Position();
    // The height difference is dropped to keep the figure upright.
    Object().SetForward({heading.x, 0, heading.z});
}

// Turns by one frame's share at most, so call it every frame until the figure has come round.
void CharacterMoverSteering::GradualLookAt(Vector3 position) {
    const Vector3 heading = position - Object().Position();
    mover->RotateTo(*mover->m_Rigidbody, {heading.x, 0, heading.z}, AngularSpeed() * Time::Delta());
}

}  // namespace SampleHillside
