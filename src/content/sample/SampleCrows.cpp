#include "content/sample/SampleCrows.hpp"

#include "content/sample/OrchardParts.hpp"
#include "kit/movement/MovementAnimator.hpp"
#include "kit/movement/MovementExtensions.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/render/MeshShapes.hpp"

namespace SampleCrows {

using DrelkAssets::Navigation::GenericMovementAnimator;
using DrelkAssets::Navigation::MovementExtensions;
using DrelkAssets::Navigation::PositionalMovement_NavMesh;
using SampleScenes::At;
using SampleScenes::Mix;

namespace {

const Color kFeathers = Mix(Theme::kNight, Theme::kInk, 0.25f);
const Color kBeak = Theme::kGold;
/// The legs' pace for each unit a second that the crow walks.
constexpr float kHopsPerUnitSpeed = 1.2f;
/// A crow held still by a stun or a freeze still shifts its weight a little.
constexpr float kLeastPace = 0.15f;

Mesh BodyMesh() {
    Mesh mesh;
    mesh.Append(MeshShapes::Sphere(0.22f, 8), kFeathers, At({0, 0.32f, 0}));
    // A tail, so that its back shows.
    mesh.Append(MeshShapes::Box({0.14f, 0.04f, 0.26f}), kFeathers, At({0, 0.36f, -0.26f}, Math::Euler({-20, 0, 0})));
    // Two folded wings, a shade lighter.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(MeshShapes::Box({0.05f, 0.16f, 0.3f}), Mix(kFeathers, Theme::kCobalt, 0.2f),
                    At({side * 0.2f, 0.34f, -0.02f}));
    }
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(MeshShapes::Cylinder(0.02f, 0.14f, 4), kBeak, At({side * 0.08f, 0.07f, 0}));
    }
    return mesh;
}

Mesh HeadMesh() {
    Mesh mesh;
    mesh.Append(MeshShapes::Sphere(0.13f, 8), kFeathers);
    mesh.Append(MeshShapes::Cone(0.05f, 0.16f, 6), kBeak, At({0, -0.01f, 0.16f}, Math::Euler({90, 0, 0})));
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(MeshShapes::Sphere(0.025f, 4), Theme::kCream, At({side * 0.08f, 0.04f, 0.09f}));
    }
    return mesh;
}

void AddAnimations(SceneObject& crow, SceneObject& body, SceneObject& head) {
    auto& animator = crow.Add<Animator>();
    // At rest it bobs down to the ground now and then, as if it picked at something there.
    animator.Add(Clip("Peck")
                     .On(head)
                     .Rotation3D({{0, Quaternion()},
                                  {0.5f, Quaternion()},
                                  {0.62f, Math::Euler({55, 0, 0}), Ease::Out},
                                  {0.8f, Quaternion()},
                                  {1.1f, Quaternion()}})
                     .Loop());
    // Walking, it hops from foot to foot at the pace that its speed sets.
    animator
        .Add(Clip("Hop")
                 .On(body)
                 .MoveByY({{0, 0}, {0.15f, 0.06f, Ease::Out}, {0.3f, 0}})
                 .RotateBy({{0, -6}, {0.15f, 6}, {0.3f, -6}})
                 .Loop())
        .While("Walking")
        .SpeedFrom("Pace")
        .FadeIn(0.1f);
    auto& legs = crow.Add<GenericMovementAnimator>();
    legs.animator = animator;
    legs.movingParameter = "Walking";
    legs.speedParameter = "Pace";
    legs.minSpeedRatio = kLeastPace;
    legs.animationSpeedPerUnitSpeed = kHopsPerUnitSpeed;
}

}  // namespace

Vector3 CrowRound::SpotBeside(Vector3 tree, Vector3 from) const {
    Vector3 away = Math::Normalized(Vector3(from.x - tree.x, 0, from.z - tree.z));
    if (away == Vector3(0, 0, 0)) {
        away = -Math::kForward;
    }
    return tree + away * standOff;
}

void CrowRound::HandleEnabled() {
    // Switched off, the round stops; switched on again, it starts afresh for the tree it was going to.
    if (!trees.empty()) {
        StartRoutine(WalkTheRound(), RoutineEnds::WhenDisabled);
    }
}

Routine CrowRound::WalkTheRound() {
    auto& movement = Object().Get<PositionalMovement_NavMesh>();
    for (;;) {
        const Vector3 tree = CurrentTree();
        const Vector3 spot = SpotBeside(tree, Object().Position());
        co_await MovementExtensions::MoveAndRotateTo(movement, spot, tree - spot);
        ++treesReached;
        ReachedTree.Raise(*this);
        co_await Seconds(peckSeconds);
        ++next_;
    }
}

PositionalMovement_NavMesh& AddCrow(SceneObject& parent, Vector3 feet, std::vector<Vector3> trees) {
    // Built whole before its steps run, so that its round starts with its trees also when it lands in a live scene.
    SceneObject& crow = SceneObject::Build("Crow", &parent, [&](SceneObject& crow) {
        crow.SetPosition(feet);
        SceneObject& body = crow.AddChild("Body");
        SampleScenes::Show(body, BodyMesh());
        SceneObject& head = body.AddChild("Head");
        head.SetLocalPosition({0, 0.52f, 0.14f});
        SampleScenes::Show(head, HeadMesh());

        auto& agent = crow.Add<NavMeshAgent>();
        agent.radius = kCrowRadius;
        agent.height = 0.7f;
        agent.stoppingDistance = 0.05f;
        auto& movement = crow.Add<PositionalMovement_NavMesh>();
        movement.linearSpeed = kCrowSpeed;
        movement.angularSpeed = kCrowTurnSpeed;
        // Crows get out of one another's way in no fixed order.
        movement.avoidancePriorityRange = {40, 60};
        AddAnimations(crow, body, head);
        crow.Add<CrowRound>().trees = std::move(trees);
    });
    return crow.Get<PositionalMovement_NavMesh>();
}

SceneObject& AddCrows(SceneObject& parent, Vector3 center, int count, const std::vector<Vector3>& trees) {
    SceneObject& flock = parent.AddChild("Crows");
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(std::max(count, 1));
        const Vector3 feet = center + Math::AngleAxis(angle, Math::kUp) * Vector3(0, 0, 1.2f);
        std::vector<Vector3> round = trees;
        if (!round.empty()) {
            std::ranges::rotate(round, round.begin() + i % static_cast<int>(round.size()));
        }
        AddCrow(flock, feet, std::move(round));
    }
    return flock;
}

}  // namespace SampleCrows
