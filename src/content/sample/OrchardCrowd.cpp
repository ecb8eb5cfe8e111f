#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleScenes.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Scenes.hpp"

#include <cmath>

namespace SampleScenes {

namespace {

/// Circles a point at the point's height, as a bird does over the trees.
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
    /// Near enough to a point to turn back.
    static constexpr float kTurnWithin = 0.3f;

    Vector3 there;
    Vector3 back;

    void HandleFrame() override {
        auto* agent = Object().Find<NavMeshAgent>();
        if (agent && !agent->PathPending() && agent->RemainingDistance() < kTurnWithin) {
            isGoingThere_ = !isGoingThere_;
            agent->SetDestination(isGoingThere_ ? there : back);
        }
    }

private:
    bool isGoingThere_ = false;
};

}  // namespace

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
