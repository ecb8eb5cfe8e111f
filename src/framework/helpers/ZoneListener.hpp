#pragma once

#include "platform/physics/Collider.hpp"

/// Relays one kind of news from the trigger volumes of its object, with the other collider.
class ZoneListener : public Component {
public:
    Event<Collider&> ZoneEvent;

    void HandleCreated() override {
        for (Collider* collider : Object().FindAll<Collider>()) {
            SourceOn(*collider).Add(*this, [this](Collider& other) { ZoneEvent.Raise(other); });
        }
    }

private:
    virtual Event<Collider&>& SourceOn(Collider& collider) const = 0;
};

class ZoneEnterListener : public ZoneListener {
    Event<Collider&>& SourceOn(Collider& collider) const override { return collider.TriggerEntered; }
};

class ZoneExitListener : public ZoneListener {
    Event<Collider&>& SourceOn(Collider& collider) const override { return collider.TriggerExited; }
};

class ZoneStayListener : public ZoneListener {
    Event<Collider&>& SourceOn(Collider& collider) const override { return collider.TriggerStayed; }
};
