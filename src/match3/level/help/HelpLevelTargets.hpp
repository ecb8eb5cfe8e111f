#pragma once

#include "match3/level/LevelTarget_Dot.hpp"
#include "platform/core/Routine.hpp"

class Grid;

namespace HelpLevels {

/// The goal of laying something free: it is reached when the board has no block and no ice left.
class HelpLevelTarget_ClearObstacles final : public LevelTarget {
public:
    /// How much of the board's shorter side the picture behind it takes.
    float gridBackgroundScale = 1;
    /// Optional: that picture, in place of the icon.
    Ref<Sprite> gridBackground;

    Ref<Sprite> GridBackground() const { return gridBackground ? gridBackground : icon; }

    int CurrentValue() const override { return IsCompleted() ? 1 : 0; }
    std::string Label() const override;
    void CleanUp() override;
    int Validate(int, const LevelData&) const override { return 1; }

private:
    void Initialize_Internal() override;
    void SetIsCompleted(bool isCompleted) override;
    void CheckCompletion();
    Routine CheckNextFrame();

    Ref<Grid> grid;
};

/// The goal of collecting the help levels' own piece.
class HelpLevelTarget_Dot final : public LevelTarget_Dot {
public:
    HelpLevelTarget_Dot();

    std::string Label() const override;
};

}  // namespace HelpLevels
