/*
 * Passes a powerup's events on to this component's own. For each change of the applying flag, the
 * general event comes before the specific one.
 */
#include "match3/powerups/PowerupItemListener.hpp"

#include "match3/powerups/PowerupItem.hpp"

void PowerupItemListener::HandleCreated() {
    auto& powerupItem = Object().Get<PowerupItem>();
    powerupItem.CreatedFromMatch.Add(*this, [this] { createdFromMatch.Raise(); });
    powerupItem.IsApplyingChanged.Add(*this, &PowerupItemListener::OnIsApplyingChanged);
}

void PowerupItemListener::OnIsApplyingChanged(bool isApplying) {
    applyingChanged.Raise(isApplying);
    (isApplying ? applying : applied).Raise();
}
