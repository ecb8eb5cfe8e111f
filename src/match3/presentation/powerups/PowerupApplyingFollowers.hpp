#pragma once

#include "match3/powerups/PowerupItem.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"

class Animator;
class MaskInteractionSetter;
enum class MaskInteraction;

/// Shows a powerup as firing, whether it really does or only pretends to.
class PowerupItemGraphicApplyingAnimator : public GridContentGraphicFollower<PowerupItem> {
public:
    bool Applying() const { return _applying; }
    void SetApplying(bool applying);
    bool FakeApplying() const { return _fakeApplying; }
    void SetFakeApplying(bool fakeApplying);

protected:
    virtual void SetApplying_Internal(bool applying) = 0;

private:
    void Follow(PowerupItem& powerup) final;
    void Unfollow(PowerupItem& powerup) final;

    bool _applying = false;
    bool _fakeApplying = false;
};

class PowerupItemGraphicApplyingAnimator_AnimatorBool final : public PowerupItemGraphicApplyingAnimator {
public:
    Ref<Animator> animator;
    std::string parameter;

private:
    void SetApplying_Internal(bool applying) override;
};

/// Lets a firing powerup draw whole, wherever the board's masks would cut it.
class PowerupItemMaskInteractionManager final : public GridContentGraphicFollower<PowerupItem> {
public:
    void HandleCreated() override;

private:
    void Follow(PowerupItem& powerup) override;
    void Unfollow(PowerupItem& powerup) override;
    void SetFlags(bool isApplying, bool isFakeApplying);

    Ref<MaskInteractionSetter> maskInteractionSetter;
    MaskInteraction restingInteraction_{};
    bool applying = false;
    bool fakeApplying = false;
};

/// Runs an action list when its powerup starts or stops firing.
class PowerupOnApplyEvent final : public GridContentGraphicFollower<PowerupItem> {
public:
    /// Passes false at the start and true at the end.
    bool isReverse = false;
    Event<bool> ApplyEvent;

    void Activate(bool active);

private:
    void Follow(PowerupItem& powerup) override;
    void Unfollow(PowerupItem& powerup) override;

    bool isActive = false;
};
