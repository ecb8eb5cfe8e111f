#pragma once

#include "kit/events/EventsManagerBase.hpp"

namespace Kit {

class GameStartEvent;

/// The kit's event manager. A scene has one, holding the events that its objects raise and hear by type. A game with
/// more events declares them in a manager of its own, which lists them after these.
class GameEventsManager : public EventsManagerBase<GameEventsManager> {
public:
    Ref<GameStartEvent> gameStartEvent;

protected:
    std::vector<Ref<GameEventBase>> EventFields() const override;
};

}  // namespace Kit
