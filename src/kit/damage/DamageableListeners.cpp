/*
 * Hooks scene-wired events to their sources on creation, with handlers that drop the source's own
 * reference.
 */
#include "kit/damage/DamageableListeners.hpp"

namespace DrelkAssets::DamageableSystem {

void HealableListener::HandleCreated() {
    // Must come first: it fills `damageable`, which the next line uses.
    DamageableListener::HandleCreated();
    damageable->Healed().Add(*this, [this](IHealable&, float healAmount) { onHealed.Raise(healAmount); });
}

void BurnableListener::HandleCreated() {
    burnable->BurningStarted().Add(*this, [this] { onBurningStarted.Raise(); });
    burnable->BurningFinished().Add(*this, [this] { onBurningFinished.Raise(); });
}

void BurnableListener::HandleDestroyed() {
    // The burnable may be gone before this listener.
    if (IBurnable* source = burnable.Get()) {
        source->BurningStarted().RemoveAll(*this);
        source->BurningFinished().RemoveAll(*this);
    }
}

}  // namespace DrelkAssets::DamageableSystem
