#pragma once

#include "match3/obstacles/common/CountedObstacle.hpp"
#include "match3/obstacles/common/GroupedObstacle.hpp"

/// Hits wear one clay down at a time. Once any is cleared, a wave runs through its group and clears the rest.
class Clay final : public CountedObstacle<Clay, GroupedObstacle<Clay>> {
public:
    static constexpr int COUNT = 5;

    /// Seconds that the wave takes from one clay to the next.
    float propagationDelay = 0;

    // Both before it hides.
    Event<Clay&> Cleared;
    static inline StaticEvent<Clay&> Cleared_Static;
    /// A neighbour of its group is being cleared, and is still in its cell.
    Event<> AdjacentClayCleared;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Clay; }
    /// Only the weakest clays of a group are worth attacking.
    int IdealAttackerCount() const override;
    /// The data's count is the group's id.
    Clay& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { Explode(); }

    void HandleDisabled() override;

private:
    void OnGridContentsCreated() override;
    void OnMatching(const Gameplay::Match& match) override;
    void Explode();
    void OnAdjacentClayCleared();
    Routine ClearThroughPropagation();
    void UnregisterFromAdjacentClays();

    Members adjacentClays;
    bool isClearing = false;
};
