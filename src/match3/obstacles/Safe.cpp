/*
 * Takes a safe from five layers to none, one for each attack that it accepts.
 */
#include "match3/obstacles/Safe.hpp"

#include "match3/engine/effects/FxManager.hpp"

Safe& Safe::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& safe = Spawn<Safe>(position, rotation, parent);
    safe.SetCurrentCount(MAX_COUNT);
    return safe;
}

void Safe::ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) {
    // Without the count check, a hit at zero would take the count to -1 and clear the safe again.
    if (!CanReceiveAttackFrom(attacker) || CurrentCount() <= 0) {
        return;
    }
    const bool isOpen = LoseLayer();
    Fx::Play(FxManager::Provider().iceSculpture_hit_sfx);
    if (isOpen) {
        Fx::Play(FxManager::Provider().iceSculpture_break_sfx);
        LeaveBoard();
        Cleared.Raise(*this);
    }
}
