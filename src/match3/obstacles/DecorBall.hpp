#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/obstacles/common/ColorSlotObstacle.hpp"

/// Has the colours that its level gives it, and leaves with its last slot.
class DecorBall final : public ColorSlotObstacle<DecorBall>, public IGridClickable<DecorBall> {
public:
    /// Colours are repeated until there are this many slots.
    static constexpr int COLOR_GROUP_COUNT = 4;

    ItemTypeEnum Type() const override { return ItemTypeEnum::DecorBall; }
    DecorBall& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    bool Click() override;

private:
    void Clear() override;
};
