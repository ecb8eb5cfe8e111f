#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

/// An asset that carries one event, so that parts of the game that do not know each other can meet at it.
class ScriptableEvent : public Asset {
public:
    ::Event<> Event;

    void Invoke() { Event.Raise(); }

    // These fail when the asset was left unset, which is a fault of the wiring.
    template <class Owner, class Handler>
    static void Subscribe(const Ref<ScriptableEvent>& asset, Owner& owner, Handler handler) {
        Require(asset).Event.Add(owner, std::move(handler));
    }

    template <class Owner, class Method>
    static void Unsubscribe(const Ref<ScriptableEvent>& asset, Owner& owner, Method method) {
        Require(asset).Event.Remove(owner, method);
    }

private:
    static ScriptableEvent& Require(const Ref<ScriptableEvent>& asset);
};
