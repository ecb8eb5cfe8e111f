#pragma once

#include "match3/obstacles/common/CellMatchListener.hpp"
#include "match3/obstacles/common/Obstacle.hpp"

// The obstacles without a count. All of them fall and swap like pieces.

/// Only a direct hit clears it.
class AlarmClock final : public Obstacle, public IGridAttackable {
public:
    Event<AlarmClock&> Cleared;
    static inline StaticEvent<AlarmClock&> Cleared_Static;

    ItemTypeEnum Type() const override { return ItemTypeEnum::AlarmClock; }
    int IdealAttackerCount() const override { return 1; }
    AlarmClock& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override;
};

/// A direct hit frees the butterfly in it, which the next hit or a match beside it then clears.
class Amber final : public Obstacle, public IGridAttackable {
public:
    enum class State { Amber = 0, Butterfly = 1 };

    /// At creation too.
    Event<Amber&> StateChanged;
    Event<Amber&> Cleared;
    static inline StaticEvent<Amber&> Cleared_Static;

    State CurrentState() const { return _currentState; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::Amber; }
    int IdealAttackerCount() const override { return _currentState == State::Amber ? 2 : 1; }
    Amber& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override;

private:
    void OnMatching(const Gameplay::Match& match) override;
    void SetCurrentState(State state);
    void Clear();

    State _currentState = State::Amber;
};

/// Breaks at a direct hit, or at a match in a neighbouring cell unless it is covered or being swapped.
class FragileItem : public Obstacle, public IGridAttackable {
public:
    int IdealAttackerCount() const final { return 1; }
    void SetGridCell(Match3::GridCell* cell) final;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) final { Explode(); }

protected:
    virtual void Explode() = 0;

private:
    void AdjacentCellMatchingEventHandler();

    CellMatchListener adjacentCells{[this] { AdjacentCellMatchingEventHandler(); }};
};

class Teapot final : public FragileItem {
public:
    /// Before it hides.
    Event<Teapot&> Exploded;
    static inline StaticEvent<Teapot&> Exploded_Static;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Teapot; }
    Teapot& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;

private:
    void Explode() override;
};

class GemGridItem final : public FragileItem {
public:
    /// After it has hidden and left its cell.
    Event<GemGridItem&> Exploded;
    static inline StaticEvent<GemGridItem&> Exploded_Static;

    ItemTypeEnum Type() const override { return ItemTypeEnum::Gem; }
    GemGridItem& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;

private:
    void Explode() override;
};
