/*
 * Builds the orchard's props out of simple shapes: rows of trees, a water wheel, a pinwheel, a
 * butterfly, a speech bubble and a chest that gleams. Shapes that move as one are merged into a
 * single mesh, and a part gets its own child object where it has to turn by itself. The motion
 * comes from kit components, which the builders only configure. Trees and the butterfly are
 * templates that are copied, while the other props are built directly under the parent they are
 * given. Settings have to be complete when a build callback returns, and the chest's glow also
 * needs its material made beforehand.
 */
#include "content/sample/SampleProps.hpp"

#include "content/sample/GlowLineMaterial.hpp"
#include "content/sample/OrchardParts.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/tools/Facers.hpp"
#include "kit/tools/GlowLine.hpp"
#include "kit/tools/GridBasedSpawner.hpp"
#include "kit/tools/ObjectFollower.hpp"
#include "kit/tools/ObjectSpinner.hpp"
#include "kit/tools/OnScreenFollower.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Templates.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace SampleProps {

namespace {

// The orchard's own colours and shapes, and a few more of the same palette.
using SampleScenes::At;
using SampleScenes::kLeaves;
using SampleScenes::kOrange;
using SampleScenes::kWood;
using SampleScenes::Mix;
using SampleScenes::Show;

const Color kYoungLeaves = Mix(Theme::kTurquoise, Theme::kSunlight, 0.3f);
const Color kClay = Mix(Theme::kWarning, Theme::kFadedInk, 0.55f);
const Color kWater = Mix(Theme::kTurquoise, Theme::kCobalt, 0.4f);

// --- Trees ---

struct TreeShape {
    float trunkHeight;
    float crownRadius;
    Color leaves;
    int oranges;
};

constexpr int kTreeShapes = 3;

// Kept inside a function so that the table is made on the first call, not at program start. The
// colours it mixes must be set by then, and kYoungLeaves is itself computed at start-up. Its
// length and the number of templates both follow kTreeShapes.
const std::array<TreeShape, kTreeShapes>& TreeShapes() {
    static const std::array<TreeShape, kTreeShapes> shapes{{
        {1.1f, 0.95f, kLeaves, 5},
        {1.5f, 0.75f, Mix(kLeaves, kYoungLeaves, 0.4f), 4},
        {0.7f, 0.6f, kYoungLeaves, 2},
    }};
    return shapes;
}

void BuildTree(SceneObject& tree, const TreeShape& shape) {
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.14f, shape.trunkHeight, 8), Theme::kInk, At({0, shape.trunkHeight / 2, 0}));
    // The crown's centre is 0.7 of its radius above the trunk's top, so the trunk reaches 0.3 of a
    // radius into the leaves. For the first shape the centre is at 1.1 + 0.665 = 1.765 and the
    // crown's underside at 0.815.
    const float crownHeight = shape.trunkHeight + shape.crownRadius * 0.7f;
    mesh.Append(MeshShapes::Sphere(shape.crownRadius, 10), shape.leaves, At({0, crownHeight, 0}));
    // Oranges round the crown's front and sides, a little sunk into it.
    for (int i = 0; i < shape.oranges; ++i) {
        // Spreads the oranges evenly from -60 to 60 degrees, where 0 is the front, towards -Z:
        // five stand at -60, -30, 0, 30 and 60. The max keeps a single orange from dividing by
        // zero; it would hang at -60.
        const float angle = -60 + 120.0f * static_cast<float>(i) / std::max(1, shape.oranges - 1);
        const Vector3 out = Math::AngleAxis(angle, Math::kUp) * Vector3(0, 0, -shape.crownRadius * 0.92f);
        // Alternating low and high breaks up the row. Even ones sit 0.15 of a radius below the
        // crown's centre, odd ones 0.2 above.
        const float lift = (i % 2 == 0 ? -0.15f : 0.2f) * shape.crownRadius;
        mesh.Append(MeshShapes::Sphere(0.14f, 6), kOrange, At(out + Vector3(0, crownHeight + lift, 0)));
    }
    Show(tree, std::move(mesh));
    // Only the trunk blocks movement, with a box a little wider than the trunk itself (0.36
    // against 0.28). The crown has no collider.
    auto& trunk = tree.Add<BoxCollider>();
    trunk.size = {0.36f, shape.trunkHeight, 0.36f};
    trunk.center = {0, shape.trunkHeight / 2, 0};
}

// Gives each shape a template of its own, named by its index. `shape` must be from 0 to
// kTreeShapes - 1, as it indexes the table unchecked.
SceneObject& TreeTemplate(int shape) {
    return DefineTemplate(fmt::format("SampleProps/Tree{}", shape),
                          [shape](SceneObject& tree) { BuildTree(tree, TreeShapes()[shape]); });
}

// --- The water wheel ---

constexpr float kWheelRadius = 1.1f;
// With a radius of 1.1 the pots' hanging points come down to 0.2 above the foot. A pot reaches
// 0.35 below its point, so it passes through the channel, whose water ends at 0.06. Change the
// height and the radius together.
constexpr float kAxleHeight = 1.3f;
// Must be even: half as many full-length boxes are drawn, and each makes two opposite spokes.
constexpr int kSpokes = 8;
constexpr float kWheelDegreesPerSecond = 24;

/// A clay pot with its mouth up, hung from the rim by a ring at its top.
void AddPot(SceneObject& wheel, float angle) {
    // A pot is a separate object because it has to stay upright while the wheel carries it round.
    // Its origin is the point on the rim, and its mesh lies wholly below that, so it swings from
    // the rim instead of turning about its middle.
    SceneObject& pot = wheel.AddChild("Pot");
    pot.SetLocalPosition(Math::AngleAxis(angle, Math::kRight) * Vector3(0, kWheelRadius, 0));
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.16f, 0.3f, 10), kClay, At({0, -0.2f, 0}));
    // The water's top, at -0.02, is just above the cream ring's, at -0.035. Lower it and the ring
    // would cover it.
    mesh.Append(MeshShapes::Cylinder(0.11f, 0.04f, 10), kWater, At({0, -0.04f, 0}));
    mesh.Append(MeshShapes::Cylinder(0.18f, 0.05f, 10), Theme::kCream, At({0, -0.06f, 0}));
    Show(pot, std::move(mesh));
    pot.Add<Kit::UpFacer>();
}

void BuildWheel(SceneObject& wheel) {
    Mesh mesh;
    // Cylinders stand along Y, so this one is laid along X. Its half length of 0.475 just passes
    // the outer faces of the posts, at 0.47.
    mesh.Append(MeshShapes::Cylinder(0.12f, 0.95f, 10), Theme::kGold, At({}, Math::AngleAxis(90, Math::kForward)));
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const float angle = 360.0f * static_cast<float>(spoke) / kSpokes;
        // Each spoke runs right across, so half of them make the wheel.
        if (spoke < kSpokes / 2) {
            mesh.Append(MeshShapes::Box({0.08f, 2 * kWheelRadius, 0.08f}), kWood,
                        At({0, 0, 0}, Math::AngleAxis(angle, Math::kRight)));
        }
        // The rim, a board from each spoke to the next.
        const Quaternion between = Math::AngleAxis(angle + 180.0f / kSpokes, Math::kRight);
        // The straight distance between the ends of two neighbouring spokes: 2 * 1.1 * sin(22.5°),
        // about 0.84.
        const float board = 2 * kWheelRadius * std::sin(Math::kPi / kSpokes);
        mesh.Append(MeshShapes::Box({0.3f, 0.1f, board + 0.04f}), kWood,
                    At(between * Vector3(0, kWheelRadius, 0), between));
        AddPot(wheel, angle);
    }
    Show(wheel, std::move(mesh));
    auto& spinner = wheel.Add<Kit::ObjectSpinner>();
    spinner.SetRotation({kWheelDegreesPerSecond, 0, 0});
    // Spins about the wheel's own X axis, so the wheel keeps to its axle whatever the mill's yaw.
    // At 24 degrees a second a turn takes 15 seconds.
    spinner.SetSpace(Space::Self);
}

// --- The pinwheel ---

constexpr float kPoleHeight = 1.8f;
constexpr float kBladeDegreesPerSecond = 200;

void BuildBlades(SceneObject& blades) {
    Mesh mesh;
    const std::array<Color, 4> colors{Theme::kWarning, Theme::kGold, Theme::kTurquoise, Theme::kCobalt};
    for (int blade = 0; blade < 4; ++blade) {
        const Quaternion turn = Math::AngleAxis(90.0f * static_cast<float>(blade), Math::kForward);
        // Each blade a little twisted, as the wind would take it.
        const Quaternion twist = Math::AngleAxis(25, Math::kUp);
        // The order of the product matters: the twist comes first, about the blade's own length,
        // and the turn then carries the twisted blade round the hub. The other way round, the
        // blades would not all be twisted alike.
        mesh.Append(MeshShapes::Box({0.16f, 0.42f, 0.02f}), colors[blade],
                    At(turn * Vector3(0.06f, 0.22f, 0), turn * twist));
    }
    mesh.Append(MeshShapes::Sphere(0.06f, 8), Theme::kCream);
    Show(blades, std::move(mesh));
    auto& spinner = blades.Add<Kit::ObjectSpinner>();
    spinner.SetRotation({0, 0, -kBladeDegreesPerSecond});
    spinner.SetSpace(Space::Self);
}

// --- The butterfly ---

Kit::ObjectFollower& ButterflyTemplate() {
    return DefineTemplate<Kit::ObjectFollower>("SampleProps/Butterfly", [](SceneObject& butterfly) {
        Mesh mesh;
        for (const float side : {-1.0f, 1.0f}) {
            // The sign of `side` flips the tilt as well as the position, so both wings rise
            // towards their tips in a shallow V.
            const Quaternion lift = Math::AngleAxis(side * 20, Math::kForward);
            mesh.Append(MeshShapes::Box({0.22f, 0.02f, 0.2f}), Theme::kGold, At({side * 0.12f, 0, 0.03f}, lift));
            mesh.Append(MeshShapes::Box({0.14f, 0.02f, 0.12f}), Theme::kWarning, At({side * 0.1f, 0, -0.12f}, lift));
        }
        mesh.Append(MeshShapes::Capsule(0.03f, 0.26f, 6), Theme::kNight, At({}, Math::AngleAxis(90, Math::kRight)));
        Show(butterfly, std::move(mesh));
        auto& follower = butterfly.Add<Kit::ObjectFollower>();
        // The offset is counted in the target's own space, so the butterfly keeps to the same
        // shoulder as the target turns, and the smoothing makes it trail behind.
        follower.properties.positionSpace = Space::Self;
        follower.properties.SetPositionOffset({0.5f, 1.6f, -0.3f});
        follower.properties.rotationSpace = Space::Self;
        follower.smoothTime = 0.45f;
    });
}

// --- The chest ---

constexpr float kGleamEverySeconds = 3;
// Must stay below kGleamEverySeconds, or a sweep would still be running when the next is due.
constexpr float kGleamSeconds = 0.9f;

/// Sweeps the gleam over its chest now and then, so that it catches the eye. Its round begins each time the chest
/// shows, as hiding the chest ends it.
class Gleaming final : public Component {
public:
    Ref<Kit::GlowLine> glow;

    void HandleEnabled() override { StartRoutine(Gleam()); }

private:
    Routine Gleam() {
        while (true) {
            // Waiting first means that the chest does not gleam at the moment it appears. The
            // sweep is not awaited, so one starts every 3 seconds, leaving about 2.1 seconds of
            // rest between them.
            co_await Seconds(kGleamEverySeconds);
            // Skips the sweep if the reference is unset or its glow is gone; the loop itself goes
            // on.
            if (glow) {
                glow->Glow();
            }
        }
    }
};

void BuildChest(SceneObject& chest) {
    const Vector3 body{1.1f, 0.6f, 0.7f};
    Mesh mesh;
    mesh.Append(MeshShapes::Box(body), kWood, At({0, body.y / 2, 0}));
    for (const float x : {-0.35f, 0.35f}) {
        // The bands are slightly larger than the body, standing out 0.02 at front and back, so
        // that their faces do not coincide with the wood's and flicker.
        mesh.Append(MeshShapes::Box({0.1f, body.y + 0.02f, body.z + 0.04f}), Theme::kGold, At({x, body.y / 2, 0}));
    }
    mesh.Append(MeshShapes::Box({0.16f, 0.2f, 0.04f}), Theme::kGold, At({0, body.y - 0.05f, -body.z / 2 - 0.02f}));
    // The rounded lid, in the same mesh, so that the gleam's rectangle takes it in.
    const Quaternion along = Math::AngleAxis(90, Math::kForward);
    // A full cylinder lying along X with its axis at the body's top edge. Its radius is half the
    // body's depth, so the lower half is hidden in the box and the upper half forms the lid, up to
    // 0.6 + 0.35 = 0.95.
    mesh.Append(MeshShapes::Cylinder(body.z / 2, body.x, 12), Mix(kWood, Theme::kFadedInk, 0.3f),
                At({0, body.y, 0}, along));
    for (const float x : {-0.35f, 0.35f}) {
        mesh.Append(MeshShapes::Cylinder(body.z / 2 + 0.02f, 0.1f, 12), Theme::kGold, At({x, body.y, 0}, along));
    }
    Show(chest, std::move(mesh));
    // The collider covers the box up to 0.6; the lid above it is left out.
    chest.Add<BoxCollider>().size = body;
    chest.Get<BoxCollider>().center = {0, body.y / 2, 0};

    // The glow's material must be there before the glow is created, which loads it by name.
    GlowLineMaterial();
    auto& glow = chest.Add<Kit::GlowLine>();
    glow.Duration = kGleamSeconds;
    chest.Add<Gleaming>().glow = glow;
}

}  // namespace

// Each is built whole before any of its steps runs, as its components read their settings when they are created.

Kit::GridBasedSpawner& AddTreeRows(SceneObject& parent, Vector3 nearCorner, Vector3 farCorner, glm::ivec3 rows) {
    SceneObject& bed = SceneObject::Build("TreeRows", &parent, [&](SceneObject& bed) {
        // The corners are child objects, so both are given in the parent's space and move along
        // with the bed.
        SceneObject& low = bed.AddChild("NearCorner");
        low.SetLocalPosition(nearCorner);
        SceneObject& high = bed.AddChild("FarCorner");
        high.SetLocalPosition(farCorner);
        auto& spawner = bed.Add<Kit::GridBasedSpawner>();
        // The spawner plants as it wakes, so the templates, grid and corners all have to be set
        // within this callback.
        spawner.timing = Kit::GridBasedSpawner::TimingEnum::awake;
        for (int shape = 0; shape < kTreeShapes; ++shape) {
            spawner.templates.emplace_back(TreeTemplate(shape));
        }
        spawner.gridSize = rows;
        // Kept off the cells' edges, so that no two trees touch.
        spawner.offsetRange = {0.25f, 0.75f};
        spawner.minPos = low;
        spawner.maxPos = high;
    });
    return bed.Get<Kit::GridBasedSpawner>();
}

SceneObject& AddWaterWheel(SceneObject& parent, Vector3 foot, float yaw) {
    return SceneObject::Build("WaterWheel", &parent, [&](SceneObject& mill) {
        mill.SetLocalPosition(foot);
        mill.SetLocalRotation(Math::AngleAxis(yaw, Math::kUp));
        Mesh frame;
        const float postHeight = kAxleHeight + 0.2f;
        for (const float x : {-0.4f, 0.4f}) {
            frame.Append(MeshShapes::Box({0.14f, postHeight, 0.18f}), kWood, At({x, postHeight / 2, 0}));
        }
        // The channel that it dips into.
        frame.Append(MeshShapes::Box({1.0f, 0.06f, 2.8f}), kWater, At({0, 0.03f, 0}));
        for (const float z : {-1.44f, 1.44f}) {
            frame.Append(MeshShapes::Box({1.2f, 0.12f, 0.12f}), Theme::kCream, At({0, 0.06f, z}));
        }
        Show(mill, std::move(frame));
        // The posts and the channel stay in the mill's own mesh; the wheel is a child at axle
        // height so that it alone spins.
        SceneObject& wheel = mill.AddChild("Wheel");
        wheel.SetLocalPosition({0, kAxleHeight, 0});
        BuildWheel(wheel);
    });
}

SceneObject& AddPinwheel(SceneObject& parent, Vector3 foot, Vector3 wind) {
    return SceneObject::Build("Pinwheel", &parent, [&](SceneObject& pinwheel) {
        pinwheel.SetLocalPosition(foot);
        Show(pinwheel,
             Mesh().Append(MeshShapes::Cylinder(0.04f, kPoleHeight, 8), Theme::kCream, At({0, kPoleHeight / 2, 0})));
        // Facing and spinning are split between two objects: the head takes its rotation from the
        // wind, and the blades turn within it. On one object, both components would be changing
        // the same rotation.
        SceneObject& head = pinwheel.AddChild("Head");
        head.SetLocalPosition({0, kPoleHeight, 0});
        auto& facer = head.Add<Kit::DirectionFacer>();
        facer.space = Kit::DirectionFacer::SpaceEnum::world;
        // It turns its face into the wind, which blows towards `wind`.
        facer.direction = -wind;
        SceneObject& blades = head.AddChild("Blades");
        blades.SetLocalPosition({0, 0, -0.06f});
        BuildBlades(blades);
    });
}

Kit::ObjectFollower& AddButterfly(SceneObject& target) {
    return ButterflyTemplate().Create(target);
}

Kit::OnScreenFollower& AddSpeechBubble(SceneObject& canvasRoot, SceneObject& target) {
    constexpr Vector2 kSize{360, 150};
    SceneObject& pin = SceneObject::Build("SpeechBubble", &canvasRoot, [&](SceneObject& pin) {
        Widgets::Sized(kSize.x, kSize.y).ApplyTo(pin);
        // The bubble's tail points down at the target, so the bubble hangs above the point that it is pinned to.
        pin.Rect().SetPivot({0.5f, 0});
        // Qualified, as the plain name would find this function's own namesake here rather than
        // the widget.
        Widgets::AddSpeechBubble(pin, "Sample/Props/Greeting", Widgets::Fill());
        auto& follower = pin.Add<Kit::OnScreenFollower>();
        follower.SetTarget(target);
        // Measured in world units above the target, not in canvas units, so the gap on screen
        // shrinks as the target gets farther from a perspective camera.
        follower.worldOffset = {0, 2.1f, 0};
    });
    return pin.Get<Kit::OnScreenFollower>();
}

Kit::GlowLine& AddGleamingChest(SceneObject& parent, Vector3 foot, float yaw) {
    SceneObject& chest = SceneObject::Build("Chest", &parent, [&](SceneObject& chest) {
        chest.SetLocalPosition(foot);
        chest.SetLocalRotation(Math::AngleAxis(yaw, Math::kUp));
        BuildChest(chest);
    });
    return chest.Get<Kit::GlowLine>();
}

}  // namespace SampleProps
