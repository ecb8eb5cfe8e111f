#include "content/sample/GroveKeeper.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleGrove.hpp"
#include "content/sample/SampleHillside.hpp"
#include "content/sample/SampleSteering.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "kit/camera/CameraManager.hpp"
#include "kit/input/DirectionalMovementController_DragInput.hpp"
#include "kit/input/DragInput.hpp"
#include "kit/input/DragInputVisualizer.hpp"
#include "kit/movement/DirectionalMovement_NavMesh.hpp"
#include "kit/movement/DirectionalMovement_Physics.hpp"
#include "kit/path/TutorialArrow.hpp"
#include "kit/walker/CharacterMover.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/scene/Scenes.hpp"

namespace GroveKeeper {

using DrelkAssets::GameManagement::GameStateEnum;
using DrelkAssets::GameManagement::GameStateManager;
using DrelkAssets::InputSystem::DragInput;
using DrelkAssets::Navigation::DirectionalMovement;
using DrelkAssets::Navigation::DirectionalMovement_NavMesh;
using DrelkAssets::Navigation::DirectionalMovement_Physics;
using TamskAssets::Movement::CharacterMover;

namespace {

/// How far past the foot's line, along the hillside, the keeper steps onto it, and how far back off it the keeper
/// steps onto the flat again.
constexpr float kOntoHill = 0.05f;
constexpr float kOffHill = 0.45f;

/// The physics walker feels for ground this far ahead and, finding none, turns aside in these steps up to a right
/// angle, so that the keeper slides along any edge rather than walking off it.
constexpr float kFeelAhead = 0.5f;
constexpr float kTurnAsideStep = 15;
constexpr float kTurnAsideMost = 90;

/// The chase camera's place behind and above the keeper, and the point ahead of the keeper that it looks at: high
/// enough that the walls in front of it, and the hillside's at the far end of its terrace, hide no more than the
/// keeper's feet.
constexpr Vector3 kCameraOffset{0, 13, -5.5f};
constexpr Vector3 kLookAhead{0, 0, 2.5f};
constexpr float kFieldOfView = 52;

/// How high the guide line floats over the way that the navigation mesh gives.
constexpr float kGuideLift = 0.2f;

}  // namespace

bool KeeperFooting::IsOnHillAt(Vector3 position, bool wasOnHill) const {
    const Vector3 local = hillside->InverseTransformPoint(position);
    // Beside a kerb is still the flat, where the agent walks the keeper along it.
    const bool betweenKerbs = std::abs(local.x) < SampleHillside::kWidth / 2;
    const float foot = SampleHillside::kFootZ + (wasOnHill ? -kOffHill : kOntoHill);
    return betweenKerbs && local.z > foot && local.z < SampleHillside::kWallFaceZ + SampleHillside::kWallThickness;
}

void KeeperFooting::HandleStarted() {
    // The keeper starts on the flat, whatever stood enabled before.
    isOnHill_ = true;
    StepOntoMesh();
}

void KeeperFooting::HandleFrame() {
    const bool onHill = IsOnHillAt(Object().Position(), isOnHill_);
    if (onHill && !isOnHill_) {
        StepOntoHill();
    } else if (!onHill && isOnHill_) {
        StepOntoMesh();
    }
    if (isOnHill_) {
        // The character mover walks the way that the physics walker found over the ground, at the speed it chose.
        const float speed = glm::length(stride_);
        mover->SetDirection(speed > 1e-5f ? stride_ / speed : Vector3(0));
        mover->SetLinearSpeed(speed);
        mover->SetCanMove(speed > 1e-5f);
    }
}

void KeeperFooting::HandleFixedStep() {
    // This steps after the physics walker on the same object, which has just set the body's level speed.
    if (isOnHill_) {
        const Vector3 velocity = body->Velocity();
        stride_ = {velocity.x, 0, velocity.z};
    }
}

void KeeperFooting::HandOver(DirectionalMovement& from, DirectionalMovement& to) {
    to.SetMovementDirection(from.MovementDirection());
    to.SetLinearSpeedRatio(from.LinearSpeedRatio());
    from.SetMovementDirection(Vector3(0));
    controller->movement = to;
}

void KeeperFooting::StepOntoHill() {
    isOnHill_ = true;
    onMesh->SetEnabled(false);
    onMesh->Agent().SetEnabled(false);
    body->isKinematic = false;
    body->SetVelocity(Vector3(0));
    stride_ = Vector3(0);
    onHill->SetEnabled(true);
    mover->SetEnabled(true);
    HandOver(*onMesh, *onHill);
    if (guide) {
        guide->SetEnabled(false);
        guide->arrow->lineRenderer->SetEnabled(false);
    }
}

void KeeperFooting::StepOntoMesh() {
    isOnHill_ = false;
    onHill->SetEnabled(false);
    mover->SetCanMove(false);
    mover->SetEnabled(false);
    // On the flat the body goes where the agent puts the keeper, and nothing pushes it about.
    body->SetVelocity(Vector3(0));
    body->isKinematic = true;
    onMesh->Agent().SetEnabled(true);
    onMesh->TeleportToPosition(Object().Position());
    onMesh->SetEnabled(true);
    HandOver(*onHill, *onMesh);
    // Back on the flat, the line is drawn again at once.
    if (guide) {
        guide->SetEnabled(true);
    }
}

void StickWhilePlaying::HandleCreated() {
    gameState->GameStateChanged.Add(*this, &StickWhilePlaying::Offer);
    Offer(gameState->GameState());
}

void StickWhilePlaying::Offer(GameStateEnum state) {
    const bool isPlayed = state == GameStateEnum::playing;
    DragInput& input = *stick->dragInput;
    if (!isPlayed && input.IsDragging()) {
        input.ForceStopInput();
    }
    input.SetEnabled(isPlayed);
    stick->content->SetActive(isPlayed && wasOffered_ && stick->content->IsActiveSelf());
    // The hint waits for the start, and is gone for good once the player has walked.
    if (auto* hint = stick->Object().FindInChildren<SampleSteering::StickHint>(Search::IncludeInactive)) {
        hint->Object().SetActive(isPlayed && !wasOffered_);
    }
    wasOffered_ = wasOffered_ || isPlayed;
}

SceneObject& AddKeeper(SceneObject& actors, SceneObject& hillside) {
    NavMeshAgent& agent =
        SampleScenes::AddGardener(actors, "GroveKeeper", SampleGrove::Layout().keeperStart, Theme::kCobalt);
    SceneObject& keeper = agent.Object();

    // Added first, so that whatever looks for the keeper's movement finds the one it starts with.
    auto& onMesh = keeper.Add<DirectionalMovement_NavMesh>();
    onMesh.SetLinearSpeed(kSpeed);
    onMesh.SetAngularSpeed(kTurnSpeed);

    // The hillside's walker gives the keeper its body, its capsule and the character mover; the physics walker steers
    // them here, so the hillside's own steering stands aside.
    CharacterMover& mover = SampleHillside::MakeSlopeWalker(keeper);
    keeper.Get<SampleHillside::CharacterMoverSteering>().SetEnabled(false);
    auto& onHill = keeper.Add<DirectionalMovement_Physics>();
    onHill.linearSpeed = kSpeed;
    onHill.angularSpeed = kTurnSpeed;
    onHill.radius = kFeelAhead;
    onHill.groundLayerMask = SampleHillside::kGroundMask;
    onHill.stayOnGroundStep = kTurnAsideStep;
    onHill.stayOnGroundMaxAngle = kTurnAsideMost;

    auto& footing = keeper.Add<KeeperFooting>();
    footing.controller = SampleSteering::SteerByStick(keeper);
    footing.onMesh = onMesh;
    footing.onHill = onHill;
    footing.mover = mover;
    footing.body = keeper.Get<RigidBody>();
    footing.hillside = hillside;
    return keeper;
}

KeeperSide BuildKeeperSide(Scene& scene, SceneObject& grove, SceneObject& actors, SceneObject& goal,
                           GameStateManager& gameState) {
    KeeperSide side;
    side.hillside =
        &SampleHillside::AddHillside(grove, SampleGrove::Layout().hillsideAt, Math::AngleAxis(180, Math::kUp));
    side.keeper = &AddKeeper(actors, *side.hillside);

    Kit::CameraManager& chase = SampleSteering::AddChaseCamera(scene.Add("Rig"), *side.keeper);
    side.camera = chase.cam.Get();
    SceneObject& view = side.camera->Object();
    view.SetLocalPosition(kCameraOffset);
    view.SetLocalRotation(Math::LookRotation(kLookAhead - kCameraOffset));
    side.camera->fieldOfView = kFieldOfView;

    SceneObject& controls = scene.Add("Controls");
    auto& offer = controls.Add<StickWhilePlaying>();
    offer.gameState = gameState;
    offer.stick = SampleSteering::AddFloatingStick(controls, chase.Object());
    side.guide = &SampleSteering::AddGuideLine(grove, *side.keeper, goal);
    // The grove's navigation mesh lies as much as a hand below its ground by the walls' ends, where the line turns.
    side.guide->arrow->lineRenderer->Object().SetPosition({0, kGuideLift, 0});
    side.keeper->Get<KeeperFooting>().guide = *side.guide;
    return side;
}

}  // namespace GroveKeeper
