#pragma once

#include "match3/obstacles/common/CountedObstacle.hpp"
#include "match3/obstacles/common/MultiCellObstacle.hpp"

/// A large obstacle that no match harms.
class Safe final : public CountedObstacle<Safe, LargeObstacle> {
public:
    static constexpr int MAX_COUNT = 5;

    /// After it has hidden and left its cells.
    static inline StaticEvent<Safe&> Cleared;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Safe; }
    Safe& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) override;
};
