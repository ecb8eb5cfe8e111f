#pragma once

#include "match3/powerups/combos/PowerupCombo.hpp"

// The combos that clear a fixed shape around cell B.

/// Two rockets: a cross.
class PowerupCombo_LineLine final : public PowerupCombo {
    Routine Apply_Internal(Grid& grid) override;
};

/// A rocket and a bomb: a cross three cells thick.
class PowerupCombo_LineArea final : public PowerupCombo {
public:
    static constexpr int range = 1;

private:
    Routine Apply_Internal(Grid& grid) override;
};

/// Two bombs: nine by nine cells at one stroke.
class PowerupCombo_AreaArea final : public PowerupCombo {
public:
    static constexpr int range = 4;

private:
    Routine Apply_Internal(Grid& grid) override;
};

/// Two orbs: a wave over the whole board.
class PowerupCombo_ColorColor final : public PowerupCombo_ColorAny {
    Routine ApplyColor(Grid& grid) override;
    Routine Charge(Ref<SceneObject> effect);
    Routine SendWave(const Grid& grid);
    /// Raises `TargetAdded` until this share of the board's cells has been announced.
    void AnnounceTargets(float progress);

    int addedCellCount = 0;
};
