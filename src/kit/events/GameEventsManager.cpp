/*
 * Supplies the list of events to collect, and a lookup by type that needs no manager at hand.
 */
#include "kit/events/GameEventsManager.hpp"

#include "kit/events/GameStartEvent.hpp"

namespace Kit {

GameEventBase* FindGameEvent(const std::type_info& type) {
    return GameEventsManager::FindEventByType(type);
}

std::vector<Ref<GameEventBase>> GameEventsManager::EventFields() const {
    return {gameStartEvent};
}

}  // namespace Kit
