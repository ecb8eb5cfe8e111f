#include "platform/physics/PhysicsWorld.hpp"

#include "platform/core/Lists.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Application.hpp"

namespace {

using TriggerEvent = Event<Collider&> Collider::*;

/// An earlier handler of the same step may have switched either side off, or destroyed it.
void Tell(const Ref<Collider>& listener, TriggerEvent event, const Ref<Collider>& other) {
    if (listener && other && listener->IsActiveAndEnabled()) {
        ((*listener).*event).Raise(*other);
    }
}

bool AreOneBody(const Collider& a, const Collider& b) {
    return &a.Object() == &b.Object() || (a.AttachedBody() && a.AttachedBody() == b.AttachedBody());
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Application::On(FramePhase::Physics).Add(*this, &PhysicsWorld::ReportContacts);
}

bool PhysicsWorld::Contact::operator==(const Contact& contact) const {
    return (trigger == contact.trigger && other == contact.other) ||
           (trigger == contact.other && other == contact.trigger);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Contact> contacts;
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) {
            continue;
        }
        for (Collider* other : colliders) {
            if (!AreOneBody(*trigger, *other) && trigger->Overlaps(*other)) {
                Lists::AddUnique(contacts, Contact{trigger, other});
            }
        }
    }
    return contacts;
}

void PhysicsWorld::ReportContacts() {
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    const auto tellBoth = [](const Contact& contact, TriggerEvent event) {
        Tell(contact.trigger, event, contact.other);
        Tell(contact.other, event, contact.trigger);
    };
    for (const Contact& contact : before) {
        if (!Lists::Contains(contacts_, contact)) {
            tellBoth(contact, &Collider::TriggerExited);
        }
    }
    for (const Contact& contact : contacts_) {
        tellBoth(contact, Lists::Contains(before, contact) ? &Collider::TriggerStayed : &Collider::TriggerEntered);
    }
}
