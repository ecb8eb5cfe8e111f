#pragma once

#include "kit/events/SimpleGameEvent.hpp"

namespace Kit {

/// The player started the game, from the start panel. It happens once until the scene's events are cleared.
class GameStartEvent : public SimpleGameEvent<GameStartEvent> {
public:
    bool runOnce() const override { return true; }
};

}  // namespace Kit
