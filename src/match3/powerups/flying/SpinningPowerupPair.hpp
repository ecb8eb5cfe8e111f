#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/engine/data/GridData.hpp"

class ClipPlayer;
class Match3Runner;
class PowerupItem;

/// Two powerups, for show only, that whirl about each other while a flying combo carries them over the board.
class SpinningPowerupPair : public PooledComponent {
public:
    /// Called on the template. Null unless both kinds are powerups.
    SpinningPowerupPair* Create(BiDirectionEnum biDirection, ItemTypeEnum firstType, ItemTypeEnum secondType,
                                BiDirectionEnum firstBiDirection, BiDirectionEnum secondBiDirection);

protected:
    virtual SpinningPowerupPair& Create_Internal(BiDirectionEnum biDirection, const ItemData& first,
                                                 const ItemData& second) = 0;
};

/// Shows real powerups from the board's own templates, in two holders that a clip swings round.
class SpinningPowerupPair_3D final : public SpinningPowerupPair {
public:
    Ref<SceneObject> biDirectionTransform;
    Ref<SceneObject> firstPowerupHolder;
    Ref<SceneObject> secondPowerupHolder;
    Ref<ClipPlayer> anim;
    Vector3 horizontalEuler;
    Vector3 verticalEuler{0, 90, 0};

    BiDirectionEnum BiDirection() const { return _biDirection; }
    void SetBiDirection(BiDirectionEnum biDirection);

    void HandleDisabled() override;

private:
    SpinningPowerupPair& Create_Internal(BiDirectionEnum biDirection, const ItemData& first,
                                         const ItemData& second) override;
    PowerupItem* CreateDisplayCopy(const ItemData& data, SceneObject& holder);

    BiDirectionEnum _biDirection = BiDirectionEnum::Horizontal;
    Ref<PowerupItem> firstPowerup;
    Ref<PowerupItem> secondPowerup;
    Ref<Match3Runner> match3Runner;
};
