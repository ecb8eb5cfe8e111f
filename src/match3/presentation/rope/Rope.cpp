/*
 * Advances the rope in fixed steps: each step moves the nodes by their last displacement and
 * gravity, then repeats passes that pull neighbours toward nodeDistance and push nodes out of
 * recorded colliders. A fixed physics step only asks for a collider snapshot, which the next frame
 * takes before it simulates. Initialize gives nodes and nodeConstraints the same length, and the
 * passes index both without a check.
 */
#include "match3/presentation/rope/Rope.hpp"

#include "platform/core/Lists.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics.hpp"

namespace Rope {

void Rope::Initialize() {
    const Vector2 top = Object().Position();
    nodes.clear();
    nodes.reserve(std::max(totalNodes, 0));
    for (int i = 0; i < totalNodes; ++i) {
        nodes.emplace_back(top - Vector2(0, nodeDistance * static_cast<float>(i)));
    }
    nodeConstraints.assign(nodes.size(), std::nullopt);
    numCollisions = 0;
    shouldSnapshotCollision = false;
    Initialized.Raise();
}

void Rope::Initialize(float length) {
    // One more node than gaps: a length of 2 at a spacing of 0.1 has 20 gaps, so 21 nodes.
    totalNodes = Math::RoundToInt(length / nodeDistance) + 1;
    Initialize();
}

void Rope::SetConstraint(int index, std::optional<NodeConstraint> constraint) {
    if (Lists::HasIndex(nodes, index)) {
        nodeConstraints[index] = std::move(constraint);
    }
}

void Rope::SetConstraint(const VerletNode& node, std::optional<NodeConstraint> constraint) {
    // A node that is not found yields nodes.size() as its index, which the other overload turns
    // away.
    const auto found = std::ranges::find(nodes, node.GetIdentity(), &VerletNode::GetIdentity);
    SetConstraint(static_cast<int>(found - nodes.begin()), std::move(constraint));
}

void Rope::HandleStarted() {
    if (nodes.empty()) {
        Initialize();
    }
}

void Rope::HandleFixedStep() {
    if (collisions) {
        shouldSnapshotCollision = true;
    }
}

void Rope::HandleFrame() {
    if (shouldSnapshotCollision) {
        SnapshotCollisions();
    }
    // Time short of a whole step carries over to the next frame. With a maxStep of 0.1 and a
    // stepTime of 0.01, a long frame runs about ten steps and drops the rest of its time.
    for (timeAccum = std::min(timeAccum + Time::Delta(), maxStep); timeAccum >= stepTime; timeAccum -= stepTime) {
        Simulate();
        for (int pass = 0; pass < iterations; ++pass) {
            ApplyConstraints();
            AdjustCollisions();
        }
    }
}

void Rope::Simulate() {
    for (VerletNode& node : nodes) {
        // Leaves the present position as the old one, and returns the one before it, from which
        // the last displacement follows.
        const Vector2 previous = std::exchange(node.oldPosition, node.position);
        node.position += (node.position - previous) * damping + gravity * (stepTime * stepTime);
    }
}

void Rope::ApplyConstraints() {
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (i == 0) {
            MoveToPin(0);
        }
        MoveToPin(i + 1);

        Vector2& upper = nodes[i].position;
        Vector2& lower = nodes[i + 1].position;
        const Vector2 apart = upper - lower;
        const float distance = glm::length(apart);
        // Each end takes half the error: at distance 0.2 and spacing 0.1 the factor is -0.25, so
        // both move 0.05 inward. Coincident nodes have no direction to part in, so they stay, and
        // nothing is divided by zero.
        const Vector2 correction = apart * (distance > 0 ? (nodeDistance - distance) / distance / 2 : 0);
        upper += correction;
        lower -= correction;
    }
}

void Rope::MoveToPin(std::size_t index) {
    if (const auto& pin = nodeConstraints[index]) {
        nodes[index].position = pin->GetPosition();
    }
}

void Rope::SnapshotCollisions() {
    numCollisions = 0;
    std::array<Collider2D*, COLLIDER_BUFFER_SIZE> colliderBuffer;
    for (int node = 0; node < Lists::Count(nodes); ++node) {
        const int found = Physics::OverlapCircle(nodes[node].position, collisionRadius, colliderBuffer);
        for (const Collider2D* collider : std::span(colliderBuffer).first(found)) {
            RecordOf(*collider).collidingNodes.push_back(node);
            // Checked after each record, so that RecordOf never writes past the end of
            // collisionInfos.
            if (numCollisions == MAX_ROPE_COLLISIONS) {
                // Out of records: make do with these, and look again next frame.
                return;
            }
        }
    }
    shouldSnapshotCollision = false;
}

CollisionInfo& Rope::RecordOf(const Collider2D& collider) {
    const std::span inUse = std::span(collisionInfos).first(numCollisions);
    if (const auto known = std::ranges::find(inUse, collider.GetIdentity(), &CollisionInfo::id); known != inUse.end()) {
        return *known;
    }
    CollisionInfo& record = collisionInfos[numCollisions++];
    record.Capture(collider);
    return record;
}

void Rope::AdjustCollisions() {
    for (const CollisionInfo& record : std::span(collisionInfos).first(collisions ? numCollisions : 0)) {
        for (const int node : record.collidingNodes) {
            nodes[node].position = record.PushOut(nodes[node].position);
        }
    }
}

}  // namespace Rope
