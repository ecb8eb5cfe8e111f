#pragma once

#include "platform/core/Ref.hpp"

#include <vector>

class Collider;
class Collider2D;

/// The run's enabled colliders and the contacts of its triggers. Only `platform/physics` uses it. A scene has a board's
/// worth of colliders at most, so queries simply try them all.
class PhysicsWorld final : public Referent {
public:
    /// In the order of being enabled.
    std::vector<Collider*> colliders;
    std::vector<Collider2D*> flatColliders;

    PhysicsWorld();

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Contact& contact) const;
    };

    void ReportContacts();
    std::vector<Contact> FindContacts() const;

    std::vector<Contact> contacts_;
};
