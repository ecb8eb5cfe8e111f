#pragma once

#include "match3/obstacles/common/MultiCellObstacle.hpp"
#include "platform/core/Lists.hpp"

/// A large obstacle of the kind `T` with coloured slots. A match beside it clears one slot of the match's colour, and
/// an attack the first slot of any.
template <class T>
class ColorSlotObstacle : public LargeObstacle, public IGridAttackable {
public:
    using Slots = std::vector<Match3::ColorMask>;

    /// Its slots are filled.
    Event<T&> Initialized;
    Event<T&, Match3::ColorMask> ColorGroupCleared;
    static inline StaticEvent<T&, Match3::ColorMask> ColorGroupCleared_Static;
    /// The last slot has gone.
    Event<T&> Cleared;

    const Slots& PendingColorGroups() const { return pendingColorGroups; }
    int IdealAttackerCount() const final { return Lists::Count(pendingColorGroups); }

    void ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) final {
        if (CanReceiveAttackFrom(attacker) && !pendingColorGroups.empty()) {
            RemoveColorGroup(pendingColorGroups.front());
        }
    }

protected:
    T& WithSlots(Slots slots) {
        pendingColorGroups = std::move(slots);
        Initialized.Raise(Self());
        return Self();
    }

    virtual void Clear() = 0;

private:
    T& Self() { return static_cast<T&>(*this); }

    void OnMatching(const Gameplay::Match& match) final {
        if (IsTouchedBy(match)) {
            RemoveColorGroup(ColorOf(match));
        }
    }

    void RemoveColorGroup(Match3::ColorMask color) {
        if (!Lists::Remove(pendingColorGroups, color)) {
            return;
        }
        ColorGroupCleared.Raise(Self(), color);
        ColorGroupCleared_Static.Raise(Self(), color);
        CheckIfCleared();
    }

    void CheckIfCleared() {
        if (pendingColorGroups.empty()) {
            Clear();
        }
    }

    Slots pendingColorGroups;
};
