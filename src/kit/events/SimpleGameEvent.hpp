#pragma once

#include "kit/events/GameEvent.hpp"

#include <typeinfo>

namespace Kit {

/// The event of the live `GameEventsManager` whose class is exactly `type`, or null.
GameEventBase* FindGameEvent(const std::type_info& type);

/// An event that code reaches by its type alone, with no reference to the asset: `GameStartEvent::Invoke()`. The
/// asset is the one that the last `GameEventsManager` to hold it found when it woke its events. Until a manager has,
/// these do nothing and `IsActive` is false; as the asset outlives the scene, they still reach it once that manager is
/// gone, with its listeners dropped.
template <class Concrete>
class SimpleGameEvent : public GameEvent<> {
public:
    static inline Ref<Concrete> EventObject;

    static bool IsActive() { return EventObject && EventObject->isActive; }
    static void Invoke() {
        if (EventObject) {
            EventObject->Raise();
        }
    }
    template <class Owner, class Handler>
    static void Register(Owner& owner, Handler handler) {
        if (EventObject) {
            EventObject->RegisterListener(owner, handler);
        }
    }
    template <class Owner, class Method>
    static void UnRegister(const Owner& owner, Method method) {
        if (EventObject) {
            EventObject->UnRegisterListener(owner, method);
        }
    }

    void OnAwake() override { EventObject = dynamic_cast<Concrete*>(FindGameEvent(typeid(Concrete))); }
};

}  // namespace Kit
