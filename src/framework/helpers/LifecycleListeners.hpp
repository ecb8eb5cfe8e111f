#pragma once

#include "platform/scene/Component.hpp"

// Relays that let a recipe hang an action list on a moment of an object's life.

class CreatedListener : public Component {
public:
    Event<> onCreated;

    void HandleCreated() override { onCreated.Raise(); }
};

class ReadyListener : public Component {
public:
    Event<> onReady;

    void HandleStarted() override { onReady.Raise(); }
};

class EnabledListener : public Component {
public:
    Event<> onEnabled;

    void HandleEnabled() override { onEnabled.Raise(); }
};

class DisabledListener : public Component {
public:
    Event<> onDisabled;

    void HandleDisabled() override { onDisabled.Raise(); }
};
