#include "content/sample/SampleSteering.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/camera/CameraManager.hpp"
#include "kit/input/DirectionalMovementController_DragInput.hpp"
#include "kit/input/DragInput.hpp"
#include "kit/input/DragInputProvider.hpp"
#include "kit/input/DragInputVisualizer.hpp"
#include "kit/path/SmoothedPathCalculator.hpp"
#include "kit/path/TutorialArrow.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Assets.hpp"

namespace SampleSteering {

using namespace DrelkAssets::InputSystem;
using DrelkAssets::Navigation::DirectionalMovementController_DragInput;
using SampleScenes::At;
using SampleScenes::Mix;

namespace {

/// Above the level's other canvases, below its panels.
constexpr int kStickOrder = 40;
/// The stick's radius as a share of the screen's height.
constexpr float kStickRadius = 0.06f;
/// Where the stick rests between drags, as shares of the screen.
constexpr Vector2 kStickRest{0.5f, 0.16f};
/// The knob is a little smaller than the ring round it.
constexpr float kKnobShare = 0.55f;
/// The hint stands over the stick's resting place, in canvas units.
constexpr Widgets::Box kHintBox = Widgets::Bottom(0, 440, 900, 90);

/// From the keeper to the camera, and the point a little ahead of the keeper that it looks at.
constexpr Vector3 kCameraOffset{0, 10.5f, -7.5f};
constexpr Vector3 kLookAhead{0, 0, 2};
/// The share of the way to the keeper that the rig covers each frame.
constexpr float kChaseShare = 0.08f;

/// The line floats this high over the ground, so that the ground does not hide it.
constexpr float kLineLift = 0.06f;
constexpr float kLineWidthAtGoal = 0.45f;
constexpr float kLineWidthAtWalker = 0.18f;

SceneObject& AddStickPart(SceneObject& parent, std::string name, std::string_view sprite, const Color& tint) {
    SceneObject& part = parent.AddChild(std::move(name));
    Image& image = part.Add<Image>();
    image.sprite = Sprite::Named(sprite);
    image.color = tint;
    // The stick rests where the player presses: it must never take the press for itself.
    image.raycastTarget = false;
    part.Rect().SetAnchor(kStickRest);
    return part;
}

void AddGoalMarker(SceneObject& parent, Vector3 at) {
    SceneObject& marker = parent.AddChild("GoalMarker");
    marker.SetPosition(at);
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.6f, 0.04f, 20), Theme::kGold, At({0, 0.03f, 0}));
    mesh.Append(MeshShapes::Cylinder(0.42f, 0.05f, 20), Theme::kCream, At({0, 0.04f, 0}));
    mesh.Append(MeshShapes::Cylinder(0.2f, 0.06f, 12), Theme::kTurquoise, At({0, 0.05f, 0}));
    SampleScenes::Show(marker, std::move(mesh));
}

}  // namespace

DragInputProvider& KeeperStick() {
    return Assets::Define<DragInputProvider>("KeeperStick");
}

DirectionalMovementController_DragInput& SteerByStick(SceneObject& keeper) {
    auto& controller = keeper.Add<DirectionalMovementController_DragInput>();
    controller.inputProvider = KeeperStick();
    return controller;
}

DragInputVisualizer& AddFloatingStick(SceneObject& parent, Ref<SceneObject> relativeTo) {
    SceneObject& root = parent.AddChild("FloatingStick");
    auto& input = root.Add<DragInput>();
    input.radiusMultiplier = kStickRadius;
    input.relativeTo = std::move(relativeTo);

    Widgets::AttachScreenCanvas(root, kStickOrder, CanvasMode::Overlay);
    SceneObject& content = root.AddChild("Content");
    content.Rect().SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
    content.Rect().SetSizeDelta({0, 0});
    SceneObject& base = AddStickPart(content, "Base", "ui/ring", Mix(Theme::kTurquoise, Theme::kCream, 0.2f));
    SceneObject& knob = AddStickPart(content, "Knob", "ui/knob", Theme::kGold);
    knob.SetLocalScale(kKnobShare);
    // Hidden until the first drag, after which it rests low on the screen.
    content.SetActive(false);

    Widgets::AddLabel(root, "Sample/Steering/Hint", kHintBox, TextStyles::kLight).Object().Add<StickHint>().dragInput =
        input;

    auto& stick = root.Add<DragInputVisualizer>();
    stick.content = content;
    stick.dragInput = input;
    stick.background = base;
    stick.center = knob;
    return stick;
}

void StickHint::HandleCreated() {
    if (dragInput) {
        dragInput->DragStarted.Add(*this, &StickHint::OnDragStarted);
    }
}

Kit::CameraManager& AddChaseCamera(SceneObject& parent, SceneObject& keeper) {
    SceneObject& rig = parent.AddChild("ChaseCamera");
    rig.SetPosition(keeper.Position());
    SceneObject& view = rig.AddChild("Camera");
    view.SetTag(std::string(Camera::kMainTag));
    view.SetLocalPosition(kCameraOffset);
    view.SetLocalRotation(Math::LookRotation(kLookAhead - kCameraOffset));
    Camera& camera = AttachPerspectiveCamera(view, 55);
    camera.background = SampleScenes::kSky;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80;

    auto& chase = rig.Add<Kit::CameraManager>();
    chase.cam = camera;
    chase.chaseLerpSpeed = kChaseShare;
    chase.targetList.push_back(keeper);
    return chase;
}

void GuideLine::Redraw() {
    if (!arrow || !walker || !goal) {
        return;
    }
    LineRenderer& line = *arrow->lineRenderer;
    const bool arrived = glm::distance(walker->Position(), goal->Position()) < arrivedDistance;
    line.SetEnabled(!arrived);
    if (!arrived) {
        arrow->DrawArrow(walker->Position(), goal->Position());
    }
}

Routine GuideLine::KeepDrawing() {
    while (true) {
        Redraw();
        co_await Seconds(secondsBetweenRedraws);
    }
}

GuideLine& AddGuideLine(SceneObject& parent, SceneObject& walker, SceneObject& goal) {
    SceneObject& root = parent.AddChild("GuideLine");
    AddGoalMarker(root, goal.Position());

    SceneObject& lineObject = root.AddChild("Line");
    lineObject.SetPosition({0, kLineLift, 0});
    auto& line = lineObject.Add<LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = kLineWidthAtGoal;
    line.endWidth = kLineWidthAtWalker;
    line.startColor = Theme::kGold;
    line.endColor = Mix(Theme::kGold, Theme::kCream, 0.6f);

    auto& calculator = lineObject.Add<Kit::SmoothedPathCalculator>();
    calculator.cornerOffset = 0.35f;
    calculator.curveResolution = 6;
    calculator.smothingDistance = 0.6f;
    auto& arrow = lineObject.Add<Kit::TutorialArrow>();
    arrow.lineRenderer = line;
    arrow.pathCalculator = calculator;

    auto& guide = root.Add<GuideLine>();
    guide.arrow = arrow;
    guide.walker = walker;
    guide.goal = goal;
    return guide;
}

}  // namespace SampleSteering
