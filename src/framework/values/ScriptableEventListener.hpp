#pragma once

#include "framework/values/ScriptableEvent.hpp"
#include "platform/scene/Component.hpp"

/// While enabled, runs an action list whenever an event asset is raised.
class ScriptableEventListener : public Component {
public:
    Ref<ScriptableEvent> Event;
    ::Event<> Listener;

    void HandleEnabled() override { ScriptableEvent::Subscribe(Event, *this, &ScriptableEventListener::OnRaised); }
    void HandleDisabled() override { ScriptableEvent::Unsubscribe(Event, *this, &ScriptableEventListener::OnRaised); }

private:
    void OnRaised() { Listener.Raise(); }
};
