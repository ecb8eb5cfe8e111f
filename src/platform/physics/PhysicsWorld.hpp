#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

#include <array>
#include <memory>
#include <vector>

class Collider;
class Collider2D;
class RigidBody;
class Simulation;

/// The run's enabled colliders and bodies, and the contacts of its triggers. Only `platform/physics` uses it. A scene
/// of plain boxes and balls has a board's worth at most, so queries simply try them all; bodies, capsules, meshes and
/// box casts bring in the simulation, which then answers every query and finds what touches the triggers, until a
/// fixed step finds no body, capsule or mesh left.
class PhysicsWorld final : public Referent {
public:
    /// In the order of being enabled.
    std::vector<Collider*> colliders;
    std::vector<Collider2D*> flatColliders;
    std::vector<RigidBody*> bodies;

    Vector3 gravity{0, -9.81f, 0};
    /// For each layer, the mask of the layers that it collides with.
    std::array<int, 32> collisions;

    PhysicsWorld();
    ~PhysicsWorld() override;

    Simulation* FindSimulation() const { return simulation_.get(); }
    Simulation& GetSimulation();

    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Enable(RigidBody& body);
    void Disable(RigidBody& body);

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Contact& contact) const;
    };

    void Advance();
    void ReportContacts();
    std::vector<Contact> FindContacts() const;

    std::vector<Contact> contacts_;
    /// Colliders are numbered each time they are enabled, which orders them as `colliders` does.
    std::uint64_t nextNumber_ = 1;
    /// The enabled colliders that only the simulation can test.
    int simulatedColliders_ = 0;
    std::unique_ptr<Simulation> simulation_;
};
