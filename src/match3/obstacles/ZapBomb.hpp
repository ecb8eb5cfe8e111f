#pragma once

#include "match3/obstacles/common/ColorSlotObstacle.hpp"

/// Goes off with its last slot, and hits the whole board in a widening circle.
class ZapBomb final : public ColorSlotObstacle<ZapBomb>, public IGridAttacker {
public:
    /// It takes the first four colours, never purple.
    static constexpr int COLOR_GROUP_COUNT = 4;
    static constexpr int COUNT_PER_COLOR_GROUP = 2;
    static constexpr int kSlotCount = COLOR_GROUP_COUNT * COUNT_PER_COLOR_GROUP;

    Event<ZapBomb&> Clicked;

    ItemTypeEnum Type() const override { return ItemTypeEnum::ZapBomb; }
    ZapBomb& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    bool Click() override;

private:
    // These outlast the bomb's time on the board, and end early when the board goes.
    static Routine Apply(Ref<ZapBomb> bomb, Ref<Grid> grid);
    static Routine Blast(Ref<ZapBomb> bomb, Ref<Grid> grid);

    void Clear() override;
};
