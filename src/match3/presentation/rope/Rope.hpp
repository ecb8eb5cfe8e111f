#pragma once

#include "match3/presentation/rope/CollisionInfo.hpp"
#include "match3/presentation/rope/VerletNode.hpp"
#include "platform/scene/Component.hpp"

#include <optional>

namespace Rope {

/// A hanging chain of nodes in the world's x-y plane, moved by Verlet integration at a fixed step.
class Rope : public Component {
public:
    static constexpr int MAX_ROPE_COLLISIONS = 32;
    static constexpr int COLLIDER_BUFFER_SIZE = 8;

    Event<> Initialized;

    int totalNodes = 200;
    /// Constraint and collision passes in each step.
    int iterations = 80;
    float nodeDistance = 0.1f;
    float stepTime = 0.01f;
    /// The most time that one frame simulates.
    float maxStep = 0.1f;
    /// The share of its motion that a node keeps from step to step: with 0 the rope does not swing.
    float damping = 0;
    Vector2 gravity{0, -20};
    bool collisions = false;
    /// How far around each node colliders are looked for.
    float collisionRadius = 0.5f;

    /// Hangs new nodes straight down from the object, and drops every pin.
    void Initialize();
    void Initialize(float length);

    int TotalNodes() const { return totalNodes; }
    const std::vector<VerletNode>& Nodes() const { return nodes; }
    /// 0 is the top node.
    VerletNode& GetNode(int index) { return nodes.at(static_cast<std::size_t>(index)); }

    /// Pins a node, or with no constraint lets it go. A node that is not this rope's is ignored.
    void SetConstraint(int index, std::optional<NodeConstraint> constraint);
    void SetConstraint(const VerletNode& node, std::optional<NodeConstraint> constraint);

    void HandleStarted() override;
    void HandleFixedStep() override;
    void HandleFrame() override;

private:
    void Simulate();
    void ApplyConstraints();
    void MoveToPin(std::size_t index);
    void SnapshotCollisions();
    CollisionInfo& RecordOf(const Collider2D& collider);
    void AdjustCollisions();

    std::vector<VerletNode> nodes;
    /// The pin of each node, if it has one.
    std::vector<std::optional<NodeConstraint>> nodeConstraints;
    float timeAccum = 0;
    std::array<CollisionInfo, MAX_ROPE_COLLISIONS> collisionInfos;
    int numCollisions = 0;
    bool shouldSnapshotCollision = false;
};

}  // namespace Rope
