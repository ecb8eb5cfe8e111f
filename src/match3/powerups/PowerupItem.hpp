#pragma once

#include "match3/engine/content/GridContent.hpp"

#include <memory>

class Match3Runner;
class PowerupCombo;

/// A powerup as the board sees it.
class IPowerupItem : public GridItem {
public:
    Event<> CreatedFromMatch;
    Event<> CreatedAsStartPowerup;
    Event<bool> IsApplyingChanged;
    Event<bool> IsFakeApplyingChanged;

    /// True from the start of its attack until it has left the board.
    virtual bool IsApplying() const = 0;
    /// Only makes it look as if it were applying, for copies that combos carry around.
    virtual bool IsFakeApplying() const = 0;
    virtual void SetIsFakeApplying(bool isFakeApplying) = 0;

    /// Whether firing it now would do anything.
    virtual bool CanApply() const = 0;
    virtual void Apply() = 0;

    virtual void OnCreatedFromMatch() = 0;
    virtual void OnCreatedAsStartPowerup() = 0;
};

/// The base of the four powerups: an item that is also an attacker. A tap, a swap or any hit fires it.
///
/// An attack sets `IsApplying`, enters `ApplyingPowerupManager`, reserves the cells that it will hit and leaves its own
/// cell, all within `Apply`; that is the only thing that keeps it from being fired twice. When it is done it has the
/// cells released, leaves the registry, deactivates itself and clears `IsApplying`, which raises `AttackFinished`.
class PowerupItem : public IPowerupItem, public IGridAttacker {
public:
    /// Any powerup is about to attack.
    static inline StaticEvent<PowerupItem&> Applying;

    bool IsApplying() const override { return isApplying_; }
    bool IsFakeApplying() const final { return isFakeApplying_; }
    void SetIsFakeApplying(bool isFakeApplying) final;

    bool CanApply() const override { return true; }
    /// Whether a swap with that item (null for an empty cell) is a move even without a match.
    virtual bool CanSwapWithNonBlockItem(const IGridItem*) const { return true; }
    void Apply() final;

    void ReceiveAttack(Match3::GridCell& cell, IGridAttacker& attacker) override;
    bool Click() override;

    void OnCreatedFromMatch() final { CreatedFromMatch.Raise(); }
    void OnCreatedAsStartPowerup() final { CreatedAsStartPowerup.Raise(); }
    /// The powerup shares the combo's ownership, for it may well attack after the combo has ended.
    void OnCreatedByCombo(std::shared_ptr<PowerupCombo> combo) { creatorCombo_ = std::move(combo); }
    const std::shared_ptr<PowerupCombo>& CreatorCombo() const { return creatorCombo_; }

    /// The runner of the board that it stands on, or else the scene's.
    Match3Runner& Runner() const;

protected:
    /// Called on a template: a pooled instance in this pose that remembers nothing of its last use.
    template <class T>
    T& CreatePowerup(Vector3 position, Quaternion rotation, SceneObject& parent) {
        T& powerup = CreateAt<T>(position, rotation, parent);
        static_cast<PowerupItem&>(powerup).ResetForReuse();
        return powerup;
    }

    /// Takes it out of its cell, if it is still the item there.
    void LeaveCell();

    virtual void Apply_Internal() = 0;
    virtual void SetIsApplying(bool isApplying);

private:
    void ResetForReuse();

    bool isApplying_ = false;
    bool isFakeApplying_ = false;
    std::shared_ptr<PowerupCombo> creatorCombo_;
    mutable Ref<Match3Runner> runner_;
};
