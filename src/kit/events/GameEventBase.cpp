/*
 * Lets a run-once event through once per reset, others every time.
 */
#include "kit/events/GameEventBase.hpp"

namespace Kit {

bool GameEventBase::CanRaise() {
    if (runOnce() && isActive) {
        return false;
    }
    isActive = true;
    return true;
}

}  // namespace Kit
