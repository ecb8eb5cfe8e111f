#pragma once

#include "kit/events/GameEventBase.hpp"
#include "platform/core/Event.hpp"

namespace Kit {

/// An event asset with one list of listeners: `GameEvent<>` tells only that the moment came, `GameEvent<int>` also
/// hands every listener a value.
template <class... Value>
class GameEvent : public GameEventBase {
public:
    Event<Value...> listener;

    bool hasListener() const override { return listener.HasHandlers(); }
    void Clear() override {
        GameEventBase::Clear();
        listener.Clear();
    }

    /// Tells every listener, unless a run-once event was raised already.
    virtual void Raise(Value... value) {
        if (CanRaise()) {
            listener.Raise(value...);
        }
    }

    template <class Owner, class Handler>
    void RegisterListener(Owner& owner, Handler handler) {
        listener.Add(owner, handler);
    }
    template <class Owner, class Method>
    void UnRegisterListener(const Owner& owner, Method method) {
        listener.Remove(owner, method);
    }
};

}  // namespace Kit
