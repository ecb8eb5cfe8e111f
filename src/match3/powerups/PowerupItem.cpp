/*
 * The shared life of a powerup: hits and clicks lead to one entry point that announces the attack
 * and then runs the subclass's own part. The applying flag marks the span of the attack, and its
 * fall reports the end.
 */
#include "match3/powerups/PowerupItem.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"

void PowerupItem::Apply() {
    Applying.Raise(*this);
    Apply_Internal();
}

void PowerupItem::ReceiveAttack(Match3::GridCell&, IGridAttacker&) {
    if (CanApply()) {
        Apply();
    }
}

bool PowerupItem::Click() {
    const bool canApply = CanApply();
    if (canApply) {
        Apply();
    }
    return canApply;
}

void PowerupItem::LeaveCell() {
    // The cell may already hold another item, which must stay.
    if (Match3::GridCell* cell = GridCell(); cell && cell->Item() == this) {
        cell->UnsetItem();
    }
}

void PowerupItem::SetIsApplying(bool isApplying) {
    // Setting the same value again is silent, so AttackFinished comes once per attack, on the
    // change from true to false.
    if (std::exchange(isApplying_, isApplying) == isApplying) {
        return;
    }
    IsApplyingChanged.Raise(isApplying);
    if (!isApplying_) {
        AttackFinished.Raise(*this);
    }
}

void PowerupItem::SetIsFakeApplying(bool isFakeApplying) {
    if (std::exchange(isFakeApplying_, isFakeApplying) != isFakeApplying) {
        IsFakeApplyingChanged.Raise(isFakeApplying);
    }
}

Match3Runner& PowerupItem::Runner() const {
    if (!runner_) {
        auto* own = Object().FindInParents<Match3Runner>();
        runner_ = own ? own : Scenes::Find<Match3Runner>();
    }
    return *runner_;
}

void PowerupItem::ResetForReuse() {
    creatorCombo_.reset();
    // The help levels hand one pool's instances to one board after another.
    runner_ = nullptr;
    // An instance that was cut off in mid-attack raises its closing events here.
    SetIsApplying(false);
    SetIsFakeApplying(false);
}
