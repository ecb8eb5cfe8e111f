#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "match3/engine/data/GridData.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"

// How the board talks to what its cells hold. `Create` is called on a template and gives a pooled instance.

namespace Match3 {
class GridCell;
}

/// Anything that hits cells over time: powerups, combos, boosters, blasting obstacles.
/// Whoever implements it is also a `Referent`, so attackers can be kept and compared as `Ref`s.
class IGridAttacker {
public:
    virtual ~IGridAttacker() = default;

    Event<IGridAttacker&> AttackFinished;
};

/// Anything that can sit in a cell.
class IGridContent : public ISceneObject {
public:
    virtual SceneObject& Object() const = 0;
    SceneObject& GetSceneObject() const final { return Object(); }
};

/// Content that flying clearers may aim at.
class IGridAttackable : public virtual IGridContent {
public:
    /// How many flying clearers it is worth at the moment.
    virtual int IdealAttackerCount() const = 0;
};

/// The middle layer of a cell: a piece, a powerup or an obstacle.
class IGridItem : public virtual IGridContent {
public:
    // Each of these three is raised on every write, also of the same value.
    Event<bool> OnTopChanged;
    Event<float> HighlightChanged;
    Event<bool> GlowChanged;
    /// It has landed and can fall no further.
    Event<> GravityApplied;
    Event<IGridItem&> Disabled;

    virtual ItemTypeEnum Type() const = 0;

    /// The cell that holds it. Only that cell writes this.
    virtual Match3::GridCell* GridCell() const = 0;
    virtual void SetGridCell(Match3::GridCell* cell) = 0;

    /// Whether it is drawn above the rest of the board.
    virtual bool OnTop() const = 0;
    virtual void SetOnTop(bool onTop) = 0;
    /// From 0 to 1: full under the finger, pulsing in a hint.
    virtual float Highlight() const = 0;
    virtual void SetHighlight(float highlight) = 0;
    virtual bool Glow() const = 0;
    virtual void SetGlow(bool glow) = 0;
    virtual float FallSpeed() const = 0;
    virtual void SetFallSpeed(float speed) = 0;

    virtual void ReceiveAttack(Match3::GridCell& cell, IGridAttacker& attacker) = 0;
    /// A tap. True when it made the item act, which costs a move.
    virtual bool Click() = 0;
    virtual void OnGravityApplied() = 0;

    virtual IGridItem& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) = 0;
};

/// The floor layer of a cell.
class IGridUnderlay : public virtual IGridContent {
public:
    virtual UnderlayTypeEnum Type() const = 0;
    virtual Match3::GridCell* GridCell() const = 0;
    virtual void SetGridCell(Match3::GridCell* cell) = 0;

    virtual IGridUnderlay& Create(const UnderlayData& underlayData, Vector3 position, Quaternion rotation,
                                  SceneObject& parent) = 0;
    /// `itemInCell` stood in the cell when the hit came; the hit may have removed it since.
    virtual void ReceiveAttack(Match3::GridCell& cell, IGridAttacker& attacker, IGridItem* itemInCell) = 0;
};

/// The cover of a cell. It takes every hit on that cell alone.
class IGridOverlay : public virtual IGridContent {
public:
    virtual OverlayTypeEnum Type() const = 0;
    virtual Match3::GridCell* GridCell() const = 0;
    virtual void SetGridCell(Match3::GridCell* cell) = 0;

    virtual IGridOverlay& Create(const OverlayData& overlayData, Vector3 position, Quaternion rotation,
                                 SceneObject& parent) = 0;
    virtual void ReceiveAttack(Match3::GridCell& cell, IGridAttacker& attacker) = 0;
};
