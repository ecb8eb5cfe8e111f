#pragma once

#include "match3/engine/content/GridContent.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/obstacles/common/CellMatchListener.hpp"

/// A floor layer of the kind `T`. A match on its cell wears it down, and so does a hit unless an obstacle shields it.
template <class T>
class FloorLayer : public GridUnderlay, public IGridAttackable {
public:
    /// At every hit.
    Event<T&> Exploded;
    /// After every assignment, with the previous cell and the new one. Either may be null.
    static inline StaticEvent<T&, Match3::GridCell*, Match3::GridCell*> GridCellSet;
    /// After it has hidden and left its cell.
    static inline StaticEvent<T&> Cleared;

    void SetGridCell(Match3::GridCell* cell) final {
        Match3::GridCell* previous = GridCell();
        GridUnderlay::SetGridCell(cell);
        ownCell_.ListenTo(cell ? Match3::CellList{cell} : Match3::CellList());
        GridCellSet.Raise(static_cast<T&>(*this), previous, cell);
    }

    void ReceiveAttack(Match3::GridCell&, IGridAttacker&, IGridItem* itemInCell) final {
        if (!itemInCell || TypeEnumUtilities::IsCommon(itemInCell->Type())) {
            Explode();
        }
    }

    void HandleEnabled() override {
        // It may have gone back to its pool along with a whole board.
        GridUnderlay::SetGridCell(nullptr);
        ownCell_.Stop();
    }

protected:
    virtual void Explode() = 0;

private:
    CellMatchListener ownCell_{[this] { Explode(); }};
};

class Honey final : public FloorLayer<Honey> {
public:
    /// It has hidden, but is still in its cell.
    static inline StaticEvent<Honey&> Clearing;

    UnderlayTypeEnum Type() const override { return UnderlayTypeEnum::Honey; }
    int IdealAttackerCount() const override { return 1; }
    Honey& Create(const UnderlayData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    Honey& Create(Vector3 position, Quaternion rotation, SceneObject& parent);

private:
    void Explode() override;
};

class Ice final : public FloorLayer<Ice> {
public:
    // At creation too, before it has a cell.
    Event<Ice&> CountChanged;
    static inline StaticEvent<Ice&> CountChanged_Static;

    int MaxCount() const { return _maxCount; }
    int CurrentCount() const { return _currentCount; }

    UnderlayTypeEnum Type() const override { return UnderlayTypeEnum::Ice; }
    int IdealAttackerCount() const override { return _currentCount; }
    Ice& Create(const UnderlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    Ice& Create(int count, Vector3 position, Quaternion rotation, SceneObject& parent);

private:
    void Explode() override;
    void SetCurrentCount(int count);

    int _maxCount = 0;
    int _currentCount = 0;
};
