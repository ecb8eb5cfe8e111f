#pragma once

#include "match3/powerups/PowerupItem.hpp"

class Grid;
class ReservedCells;

/// The rocket, made from four in a line. It sweeps its row or column, outwards in both directions at once.
class LineClearer final : public PowerupItem {
public:
    Event<LineClearer&> BiDirectionSet;
    /// The sweep begins.
    Event<LineClearer&> Applying;
    static inline StaticEvent<LineClearer&> ApplyingStatic;

    /// Seconds from one cell to the next.
    float interval = 0;
    /// How long it stays visible after the last cell.
    float keepAlive = 1;
    float unoccupyDelay = 0;

    ItemTypeEnum Type() const override { return ItemTypeEnum::LineClearer; }
    float Interval() const { return interval; }
    float KeepAlive() const { return keepAlive; }
    BiDirectionEnum BiDirection() const { return _biDirection; }
    void SetBiDirection(BiDirectionEnum direction);

    LineClearer& Create(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    LineClearer& Create(BiDirectionEnum direction, Vector3 position, Quaternion rotation, SceneObject& parent);

    using PowerupItem::Apply;
    /// Sweeps from (x, y), for combos whose clearers stand in no cell.
    void Apply(Grid& grid, int x, int y, bool isFromLineAreaCombo);

private:
    void Apply_Internal() override;
    Routine Sweep(Ref<Grid> grid, Vector2Int centre, bool isFromLineAreaCombo);
    Routine HitOutwards(const Grid& grid, Vector2Int centre, const ReservedCells& reserved);
    void TryReserve(Match3::GridCell* cell, ReservedCells& reserved);

    /// One cell along the line.
    Vector2Int Step() const;
    /// The component of `vector` along the line.
    int Along(Vector2Int vector) const;

    BiDirectionEnum _biDirection = BiDirectionEnum::Horizontal;
};
