#pragma once

#include "framework/screens/GameStateManager.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

class Camera;
class RigidBody;
class Scene;

namespace DrelkAssets::InputSystem {
class DragInputVisualizer;
}

namespace DrelkAssets::Navigation {
class DirectionalMovement;
class DirectionalMovement_NavMesh;
class DirectionalMovement_Physics;
class DirectionalMovementController_DragInput;
}  // namespace DrelkAssets::Navigation

namespace TamskAssets::Movement {
class CharacterMover;
}

namespace SampleSteering {
class GuideLine;
}

/// The grove's keeper and the ground it walks: the floating stick steers it over the navigation mesh on the flat, and
/// up the hillside in the south-east corner on a rigid body of its own, under a camera that chases it. A guide line
/// shows it the way to the stall.
namespace GroveKeeper {

/// How fast the keeper walks, on the flat and up the hillside alike, and how quickly it turns.
constexpr float kSpeed = 3;
constexpr float kTurnSpeed = 540;

/// Hands the keeper between its two ways of walking, as it steps onto the foot of the hillside and off it again. On
/// the flat the agent walks it over the navigation mesh, and its body only goes along. On the hillside the body walks
/// under gravity: the physics walker feels for ground ahead and keeps it on the hillside, and the character mover lays
/// each step along the slope underfoot. The player feels no seam: the stick keeps steering through the handover, with
/// the way and the pull that it had.
class KeeperFooting final : public Component {
public:
    Ref<DrelkAssets::Navigation::DirectionalMovementController_DragInput> controller;
    Ref<DrelkAssets::Navigation::DirectionalMovement_NavMesh> onMesh;
    Ref<DrelkAssets::Navigation::DirectionalMovement_Physics> onHill;
    Ref<TamskAssets::Movement::CharacterMover> mover;
    Ref<RigidBody> body;
    /// The hillside, whose own axes tell where its foot and its sides are.
    Ref<SceneObject> hillside;
    /// Put away while the keeper is on the hillside, where the navigation mesh that it follows lies under the slope.
    Ref<SampleSteering::GuideLine> guide;

    bool IsOnHill() const { return isOnHill_; }
    /// Whether a keeper standing there has stepped onto the hillside, or is still on it: past the foot, between the
    /// kerbs. Once on it, the keeper leaves it only a little way clear of the foot, so that hovering over the foot's
    /// line does not hand it to and fro.
    bool IsOnHillAt(Vector3 position, bool wasOnHill) const;

protected:
    void HandleStarted() override;
    void HandleFrame() override;
    void HandleFixedStep() override;

private:
    void StepOntoHill();
    void StepOntoMesh();
    /// Carries the stick's way and pull over to the mover that takes the keeper on.
    void HandOver(DrelkAssets::Navigation::DirectionalMovement& from, DrelkAssets::Navigation::DirectionalMovement& to);

    bool isOnHill_ = false;
    /// The level way that the physics walker chose in the last physics step, for the character mover to walk.
    Vector3 stride_;
};

/// Offers the stick only while the round is played: before the start and after the end it neither shows nor hears the
/// finger, and a drag that the end cuts short stops the keeper where it is.
class StickWhilePlaying final : public Component {
public:
    Ref<DrelkAssets::GameManagement::GameStateManager> gameState;
    Ref<DrelkAssets::InputSystem::DragInputVisualizer> stick;

protected:
    void HandleCreated() override;

private:
    void Offer(DrelkAssets::GameManagement::GameStateEnum state);

    bool wasOffered_ = false;
};

/// The keeper, at the keeper's gate, walking by the stick. `hillside` is where it climbs on its own body.
SceneObject& AddKeeper(SceneObject& actors, SceneObject& hillside);

/// What the keeper's side of the grove is made of, for the rest of the level to wire to.
struct KeeperSide {
    SceneObject* keeper = nullptr;
    SceneObject* hillside = nullptr;
    Camera* camera = nullptr;
    SampleSteering::GuideLine* guide = nullptr;
};

/// The hillside, the keeper, the camera that chases it, the stick that steers it on a canvas of its own while
/// `gameState` says the round is played, and the guide line from it to `goal`.
KeeperSide BuildKeeperSide(Scene& scene, SceneObject& grove, SceneObject& actors, SceneObject& goal,
                           DrelkAssets::GameManagement::GameStateManager& gameState);

}  // namespace GroveKeeper
