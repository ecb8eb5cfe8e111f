/*
 * Relays a freezable's start and finish to scene-wired events from creation until destruction.
 */
#include "kit/damage/FreezableListener.hpp"

namespace Kit {

void FreezableListener::HandleCreated() {
    freezable->FreezingStarted().Add(*this, [this] { onFreezingStarted.Raise(); });
    freezable->FreezingFinished().Add(*this, [this] { onFreezingFinished.Raise(); });
}

void FreezableListener::HandleDestroyed() {
    // With the freezable already gone there is nothing to unhook.
    if (auto* source = freezable.Get()) {
        source->FreezingStarted().RemoveAll(*this);
        source->FreezingFinished().RemoveAll(*this);
    }
}

}  // namespace Kit
