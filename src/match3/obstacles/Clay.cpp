/*
 * Wears clays down by matches and attacks, and passes the clearing of one on to the rest of its
 * group. Each clay listens to the `Cleared` event of its adjacent members from the moment the grid
 * contents exist. When one loses its last layer it raises that event, and each listener starts a
 * routine that explodes it too, which carries the wave further.
 */
#include "match3/obstacles/Clay.hpp"

Clay& Clay::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& clay = Spawn<Clay>(position, rotation, parent);
    clay.isClearing = false;
    clay.SetId(itemData.count);
    clay.SetCurrentCount(COUNT);
    return clay;
}

int Clay::IdealAttackerCount() const {
    // Ties all count: in a group with counts 3, 5 and 3, both threes answer 3 and the five answers
    // 0.
    const auto isWeaker = [this](const Ref<Clay>& clay) { return clay->CurrentCount() < CurrentCount(); };
    return std::ranges::any_of(Group(), isWeaker) ? 0 : CurrentCount();
}

void Clay::HandleDisabled() {
    Obstacle::HandleDisabled();
    UnregisterFromAdjacentClays();
}

void Clay::OnGridContentsCreated() {
    GroupedObstacle::OnGridContentsCreated();
    adjacentClays = FindAdjacentMembers();
    for (const Ref<Clay>& clay : adjacentClays) {
        clay->Cleared.Add(*this, &Clay::OnAdjacentClayCleared);
    }
}

void Clay::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        Explode();
    }
}

void Clay::Explode() {
    if (!LoseLayer()) {
        return;
    }
    // The wave must not flow back.
    UnregisterFromAdjacentClays();
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
    LeaveBoard();
}

void Clay::OnAdjacentClayCleared() {
    // Without a delay, the wave can get here by a detour first.
    if (!GridCell()) {
        return;
    }
    AdjacentClayCleared.Raise();
    // Several neighbours may clear before the delay is over, but only the first of them starts the
    // routine.
    if (!std::exchange(isClearing, true)) {
        StartRoutine(ClearThroughPropagation());
    }
}

Routine Clay::ClearThroughPropagation() {
    const VerdictHold hold = Runner().HoldVerdict();
    if (propagationDelay > 0) {
        co_await Seconds(propagationDelay);
    }
    // Explode takes off a single layer, so a clay with 4 left is first cut down to 1.
    SetCurrentCount(1);
    Explode();
}

void Clay::UnregisterFromAdjacentClays() {
    for (const Ref<Clay>& clay : std::exchange(adjacentClays, {})) {
        if (clay) {
            clay->Cleared.Remove(*this, &Clay::OnAdjacentClayCleared);
        }
    }
}
