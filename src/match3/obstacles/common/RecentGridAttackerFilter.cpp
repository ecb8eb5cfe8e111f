/*
 * Remembers which attackers have already hit and refuses their further hits until they report the
 * end of their attack. Acceptance, the end of the attack and disabling keep the list and the event
 * subscriptions in step.
 */
#include "match3/obstacles/common/RecentGridAttackerFilter.hpp"

#include "platform/core/Lists.hpp"

bool IsFlyingClearer(const IGridAttacker& attacker) {
    const auto* item = dynamic_cast<const IGridItem*>(&attacker);
    return item && item->Type() == ItemTypeEnum::FlyingClearer;
}

bool RecentGridAttackerFilter::CanReceiveAttackFrom(IGridAttacker& attacker) {
    if (IsFlyingClearer(attacker)) {
        return true;
    }
    // The first hit records the attacker; a second one finds it in the list and is refused. Flying
    // clearers have returned before this and are not recorded.
    if (!Lists::AddUnique(recentAttackers, &attacker)) {
        return false;
    }
    attacker.AttackFinished.Add(*this, &RecentGridAttackerFilter::OnAttackFinished);
    return true;
}

void RecentGridAttackerFilter::OnAttackFinished(IGridAttacker& attacker) {
    attacker.AttackFinished.RemoveAll(*this);
    Lists::Remove(recentAttackers, &attacker);
}

void RecentGridAttackerFilter::HandleDisabled() {
    // The list is emptied before the loop, so the next use starts without old attackers.
    // References to attackers that are gone are skipped.
    for (const auto& attacker : std::exchange(recentAttackers, {})) {
        if (attacker) {
            attacker->AttackFinished.RemoveAll(*this);
        }
    }
}
