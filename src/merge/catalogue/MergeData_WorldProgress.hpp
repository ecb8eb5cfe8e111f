#pragma once

#include "platform/core/Event.hpp"

/// The saved number of the highest world that the player has reached. Each world brings its own chains.
class MergeData_WorldProgress {
public:
    Event<int> OnWorldUnlocked;

    int HighestUnlockedWorld() const;
    bool IsWorldUnlocked(int world) const;
    /// True when this is the first time that the player gets so far.
    bool TryUnlockWorld(int world);
};
