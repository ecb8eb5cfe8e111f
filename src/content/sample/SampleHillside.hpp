#pragma once

#include "kit/movement/Movement.hpp"

class SceneObject;

namespace TamskAssets::Movement {
class CharacterMover;
}

/// The hillside of the action level: a grassy slope up to a terrace that a wall closes, where the keeper walks on its
/// own rigid body and feels the slope underfoot. It stands on the level's ground, which is its foot.
namespace SampleHillside {

/// The slope lies on a layer of its own, so that walkers tell it from the flat ground, which stays on the level's.
constexpr int kSlopeLayer = 6;
/// What any walker that feels for the ground should count as ground here.
constexpr int kGroundMask = 1 << 0 | 1 << kSlopeLayer;
/// In degrees, well within what the keeper can walk.
constexpr float kSlopeTilt = 20;
constexpr float kSlopeLength = 4;
constexpr float kTerraceLength = 2;
/// Between the kerbs, which add their thickness on each side.
constexpr float kWidth = 3;
constexpr float kKerbThickness = 0.3f;
constexpr float kWallThickness = 0.4f;
/// Along the hillside's own z, from its middle: where the slope sets off from the ground, and where the wall's face
/// looks down it.
constexpr float kFootZ = -(kSlopeLength + kTerraceLength) / 2;
constexpr float kWallFaceZ = kFootZ + kSlopeLength + kTerraceLength - kWallThickness;
/// The steepest slope that the keeper walks up.
constexpr float kKeeperMaxSlope = 30;
/// The keeper's body: as wide as the gardeners, whom the navigation mesh is baked for.
constexpr float kKeeperRadius = 0.35f;
constexpr float kKeeperHeight = 1.7f;

/// How high the terrace stands above the ground.
float TerraceHeight();

/// Builds the hillside around `center`, on ground whose top is at its height: the slope rises along the hillside's z
/// from its open foot to the terrace, and the wall closes the terrace's far end. Kerbs line both sides. Agents find
/// their way over it too. Turned half round, it rises southwards and opens to the north.
SceneObject& AddHillside(SceneObject& parent, Vector3 center, Quaternion rotation = {});

/// Lets a figure whose feet are at its position walk on a rigid body of its own by the character mover, which lays
/// its steps along the hillside's slopes. Give it no agent that moves it. Steer it through the directional movement
/// that this adds, as drag input does.
TamskAssets::Movement::CharacterMover& MakeSlopeWalker(SceneObject& figure);

/// Steers a character mover on the same object as a directional movement: the direction and the final speed go to the
/// mover every frame, and the body turns to face the way it walks.
class CharacterMoverSteering final : public DrelkAssets::Navigation::DirectionalMovement {
public:
    Ref<TamskAssets::Movement::CharacterMover> mover;

    Vector3 MovementDirection() const override { return direction_; }
    void SetMovementDirection(Vector3 direction) override { direction_ = direction; }
    bool IsMoving() const override { return CanMove() && direction_ != Vector3(0); }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3 position) override;
    void GradualLookAt(Vector3 position) override;

protected:
    void HandleFrame() override;

private:
    Vector3 direction_;
};

}  // namespace SampleHillside
