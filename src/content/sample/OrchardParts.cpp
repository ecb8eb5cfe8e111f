/*
 * Builds the orchard's pieces by appending coloured primitives into one mesh per object, drawing
 * it through Show, and putting colliders, bodies or an agent beside it. Parts are placed in the
 * object's own space with At. A crate becomes a navigation obstacle only after MakeObstacleAtRest,
 * whose component then compares the body with its source frame by frame.
 */
#include "content/sample/OrchardParts.hpp"

#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"

#include <array>

namespace SampleScenes {

namespace {

/// A crate that lies still counts as static ground for the navigation mesh, so that the gardener walks round it; once
/// something knocks it on, it no longer does, until it rests again. Each change bakes the mesh again before its next
/// use.
class RestingObstacle final : public Component {
public:
    void HandleFrame() override {
        const auto* body = Object().Find<RigidBody>();
        auto* source = Object().Find<NavMeshSource>();
        // Writes only on a mismatch, because each change costs a new bake: a sleeping body with
        // its source off switches it on once, and later frames find the two equal.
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

}  // namespace

Matrix4 At(Vector3 position, Quaternion rotation) {
    return Math::Compose(position, rotation, Vector3(1));
}

MeshRenderer& Show(SceneObject& object, Mesh mesh) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(Material::Lit());
    return renderer;
}

Mesh Colored(const Mesh& shape, const Color& color) {
    return Mesh().Append(shape, color);
}

// `center` is the middle of the block in its parent's space, so one 2 high stands on the ground at
// y = 1. The same size feeds mesh and collider, which keeps what is seen and what is bumped into
// alike.
SceneObject& AddBlock(SceneObject& parent, std::string name, Vector3 center, Vector3 size, const Color& color,
                      Quaternion rotation) {
    SceneObject& block = parent.AddChild(std::move(name));
    block.SetLocalPosition(center);
    block.SetLocalRotation(rotation);
    Show(block, Colored(MeshShapes::Box(size), color));
    block.Add<BoxCollider>().size = size;
    return block;
}

void AddWall(SceneObject& parent, Vector3 center, Vector3 size) {
    SceneObject& wall = AddBlock(parent, "Wall", center, size, kTiles);
    // AddBlock has already added the renderer, so Find needs no check. The cap is centred on the
    // wall's top, so a wall 2 high looks 2.06 high while its collider stays at 2.
    wall.Find<MeshRenderer>()->mesh.Append(MeshShapes::Box({size.x + 0.1f, 0.12f, size.z + 0.1f}), Theme::kCream,
                                           At({0, size.y / 2, 0}));
}

void AddOrangeTree(SceneObject& parent, Vector3 foot) {
    SceneObject& tree = parent.AddChild("OrangeTree");
    tree.SetLocalPosition(foot);
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.16f, 1.4f, 8), Theme::kInk, At({0, 0.7f, 0}));
    mesh.Append(MeshShapes::Sphere(0.85f, 10), kLeaves, At({0, 1.8f, 0}));
    // Their centres lie 0.76 to 0.86 from the crown's middle, so with a radius of 0.16 they poke
    // out of it.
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

NavMeshAgent& AddGardener(SceneObject& parent, std::string name, Vector3 feet, const Color& coat) {
    SceneObject& gardener = parent.AddChild(std::move(name));
    gardener.SetPosition(feet);
    Show(gardener, GardenerMesh(coat));
    auto& agent = gardener.Add<NavMeshAgent>();
    agent.radius = kGardenerRadius;
    agent.height = 1.7f;
    agent.speed = 3;
    // From rest to full speed takes 3 / 12, a quarter of a second.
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
    // A little wider than the box, 0.51 for a side of 0.5, so that the band's faces do not
    // coincide with the wood's.
    mesh.Append(MeshShapes::Box({side * 1.02f, side * 0.18f, side * 1.02f}), Theme::kGold);
    Show(crate, std::move(mesh));
    auto& shape = crate.Add<BoxCollider>();
    shape.size = Vector3(side);
    auto& body = crate.Add<RigidBody>();
    body.mass = 2;
    shape.friction = 0.6f;
    return crate;
}

// Needs the body that AddCrate gives. The source starts off, as the crate may still be falling,
// and goes on in the first frame that finds the body asleep.
void MakeObstacleAtRest(SceneObject& crate) {
    crate.Add<NavMeshSource>().SetEnabled(false);
    crate.Add<RestingObstacle>();
}

}  // namespace SampleScenes
