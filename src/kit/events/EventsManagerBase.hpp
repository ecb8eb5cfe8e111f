#pragma once

#include "kit/events/GameEventBase.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Kit {

/// Holds a scene's event assets: when created it collects them, sorts them by their initialisation order and wakes
/// them, so that typed events find their assets; when destroyed it clears them, so that the next scene starts with
/// none raised and nobody listening. `Manager` is the concrete manager, whose `EventFields` lists its events.
template <class Manager>
class EventsManagerBase : public Component {
public:
    static inline Ref<Manager> Instance;
    std::vector<Ref<GameEventBase>> gameEvents;

    /// The first event of the live manager whose class is exactly `type`: a subclass does not count. Without a
    /// manager, or with no such event, nothing.
    static GameEventBase* FindEventByType(const std::type_info& type) {
        if (!Instance) {
            return nullptr;
        }
        for (const Ref<GameEventBase>& event : Instance->gameEvents) {
            if (auto* found = event.Get(); found && typeid(*found) == type) {
                return found;
            }
        }
        return nullptr;
    }

protected:
    /// The manager's event fields, in the order they are declared; empty ones are skipped.
    virtual std::vector<Ref<GameEventBase>> EventFields() const = 0;

    void HandleCreated() override {
        Instance = static_cast<Manager&>(*this);
        for (const Ref<GameEventBase>& event : EventFields()) {
            if (event) {
                gameEvents.push_back(event);
            }
        }
        std::ranges::stable_sort(gameEvents, {}, [](const Ref<GameEventBase>& event) { return event->InitOrder(); });
        for (const Ref<GameEventBase>& event : gameEvents) {
            event->OnAwake();
        }
    }

    void HandleDestroyed() override {
        for (const Ref<GameEventBase>& event : gameEvents) {
            event->Clear();
        }
        Instance = nullptr;
    }
};

}  // namespace Kit
