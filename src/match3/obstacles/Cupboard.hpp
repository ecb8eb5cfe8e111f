#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/obstacles/common/CellMatchListener.hpp"
#include "match3/obstacles/common/MultiCellObstacle.hpp"

/// The first hit opens it, and each later one breaks a cup. Every matched neighbour and every cell that an attack
/// crosses counts as a hit, except for the rest of whatever opened it.
class Cupboard final : public LargeObstacle, public IGridClickable<Cupboard>, public IGridAttackable {
public:
    static constexpr int CUP_COUNT = 8;

    Event<Cupboard&> Opened;
    /// At creation too.
    Event<Cupboard&> CupCountChanged;
    static inline StaticEvent<Cupboard&> CupCleared_Static;
    // It has hidden by then, but is still in its cells.
    Event<Cupboard&> Cleared;
    static inline StaticEvent<Cupboard&> Cleared_Static;

    bool IsOpen() const { return _isOpen; }
    int CurrentCupCount() const { return _currentCupCount; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::Cupboard; }
    int IdealAttackerCount() const override { return _isOpen ? _currentCupCount : 1; }
    Cupboard& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) override { TakeHit(&attacker); }
    bool Click() override;

private:
    void OnPlaced() override;
    void AdjacentCellMatchingEventHandler();
    void TakeHit(IGridAttacker* attacker);
    void Open(IGridAttacker* attacker);
    void OnOpeningAttackerAttackFinished() { ForgetOpeningAttacker(); }
    void ForgetOpeningAttacker();
    void SetCurrentCupCount(int count);
    void Clear();

    CellMatchListener adjacentCells{[this] { AdjacentCellMatchingEventHandler(); }};
    bool _isOpen = false;
    float openTime = 0;
    int _currentCupCount = 0;
    /// Until its attack has finished.
    Ref<IGridAttacker> openingAttacker;
};
