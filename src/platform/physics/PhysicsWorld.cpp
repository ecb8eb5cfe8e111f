#include "platform/physics/PhysicsWorld.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Simulation.hpp"
#include "platform/scene/Application.hpp"

namespace {

using TriggerEvent = Event<Collider&> Collider::*;

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

/// An earlier handler of the same step may have switched either side off, or destroyed it: then nothing is told,
/// except that the listener still hears of a contact that ended because the other side was switched off.
bool Tell(const Ref<Collider>& listener, TriggerEvent event, const Ref<Collider>& other) {
    const bool mayBeOff = event == &Collider::TriggerExited;
    if (!IsLive(listener) || !other || !(mayBeOff || other->IsActiveAndEnabled())) {
        return false;
    }
    ((*listener).*event).Raise(*other);
    return true;
}

bool AreOneBody(const Collider& a, const Collider& b) {
    return &a.Object() == &b.Object() || (a.AttachedBody() && a.AttachedBody() == b.AttachedBody());
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    collisions.fill(Physics::kAllLayers);
    Application::On(FramePhase::Physics).Add(*this, &PhysicsWorld::Advance);
}

// The simulation goes first, while the colliders that it mirrors are still listed.
PhysicsWorld::~PhysicsWorld() = default;

Simulation& PhysicsWorld::GetSimulation() {
    if (!simulation_) {
        simulation_ = std::make_unique<Simulation>(colliders, bodies);
    }
    return *simulation_;
}

void PhysicsWorld::Enable(Collider& collider) {
    collider.number_ = nextNumber_++;
    colliders.push_back(&collider);
    const bool needsSimulation = dynamic_cast<SimulatedCollider*>(&collider);
    simulatedColliders_ += needsSimulation ? 1 : 0;
    if (simulation_) {
        simulation_->Add(collider);
    } else if (needsSimulation) {
        // A new simulation takes in every collider listed, this one too.
        GetSimulation();
    }
}

void PhysicsWorld::Disable(Collider& collider) {
    std::erase(colliders, &collider);
    simulatedColliders_ -= dynamic_cast<SimulatedCollider*>(&collider) ? 1 : 0;
    if (simulation_) {
        simulation_->Remove(collider);
    }
}

void PhysicsWorld::Enable(RigidBody& body) {
    bodies.push_back(&body);
    if (simulation_) {
        simulation_->Add(body);
    } else {
        GetSimulation();
    }
}

void PhysicsWorld::Disable(RigidBody& body) {
    std::erase(bodies, &body);
    if (simulation_) {
        simulation_->Remove(body);
    }
}

bool PhysicsWorld::Contact::operator==(const Contact& contact) const {
    return (trigger == contact.trigger && other == contact.other) ||
           (trigger == contact.other && other == contact.trigger);
}

void PhysicsWorld::Advance() {
    // Once nothing needs it, the scene goes back to plain colliders, which cost next to nothing.
    if (simulation_ && bodies.empty() && simulatedColliders_ == 0) {
        simulation_.reset();
    }
    if (simulation_) {
        simulation_->Step(Time::kFixedDelta);
    }
    ReportContacts();
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Contact> contacts;
    if (simulation_) {
        for (const auto& [trigger, other] : simulation_->TriggerContacts()) {
            if (!AreOneBody(*trigger, *other)) {
                contacts.push_back({trigger, other});
            }
        }
        return contacts;
    }
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) {
            continue;
        }
        const int layer = trigger->Object().Layer();
        for (Collider* other : colliders) {
            if (!AreOneBody(*trigger, *other) && (collisions[layer] >> other->Object().Layer() & 1) != 0 &&
                trigger->Overlaps(*other)) {
                Lists::AddUnique(contacts, Contact{trigger, other});
            }
        }
    }
    return contacts;
}

void PhysicsWorld::ReportContacts() {
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    const auto tellBoth = [](const Contact& contact, TriggerEvent event) {
        const bool toTrigger = Tell(contact.trigger, event, contact.other);
        const bool toOther = Tell(contact.other, event, contact.trigger);
        return toTrigger || toOther;
    };
    for (const Contact& contact : before) {
        if (!Lists::Contains(contacts_, contact)) {
            tellBoth(contact, &Collider::TriggerExited);
        }
    }
    // A contact that neither side heard begin is forgotten, so that neither hears it end; if it lasts, it begins again.
    std::vector<Contact> heard;
    heard.reserve(contacts_.size());
    for (const Contact& contact : contacts_) {
        const bool isNew = !Lists::Contains(before, contact);
        if (tellBoth(contact, isNew ? &Collider::TriggerEntered : &Collider::TriggerStayed) || !isNew) {
            heard.push_back(contact);
        }
    }
    contacts_ = std::move(heard);
}
