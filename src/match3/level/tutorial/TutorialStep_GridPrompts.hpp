#pragma once

#include "framework/tutorial/TutorialHandTarget.hpp"
#include "framework/tutorial/TutorialStep.hpp"
#include "match3/engine/grid/GridCell.hpp"
#include "match3/engine/matching/Swap.hpp"

#include <optional>
#include <vector>

class Match3Runner;
class PooledComponent;
class TutorialHandClickManager;

namespace DrelkAssets::Tutorial {
class TutorialHandDragManager;
class TutorialOnTopManager;
}  // namespace DrelkAssets::Tutorial

/// A step that lifts some cells out of the tint and waits for a move there. It must not block input.
class TutorialStep_GridPrompt : public DrelkAssets::Tutorial::TutorialStep_Base {
public:
    Ref<DrelkAssets::Tutorial::TutorialOnTopManager> onTopManager;
    std::vector<Vector2Int> coordinatesToHighlight;
    /// Rounds off the top right corner of a cell. It is turned for the other three.
    Ref<PooledComponent> gridCellCornerTintTemplate;

    void Run() override;
    void Finish() override;

protected:
    /// Narrows the board down to the wanted moves, shows the hand, and ends when the player has answered.
    virtual Routine Prompt() = 0;
    virtual void EndPrompt() = 0;

    Match3Runner& Runner() const { return *runner; }
    /// None where the board has no cell.
    std::optional<DrelkAssets::Tutorial::TutorialHandTarget> HandTargetAt(Vector2Int coordinates) const;

private:
    Routine SpotlightAndPrompt();
    void Spotlight(Match3::GridCell& cell);
    void TintOuterCorners(const Match3::GridCell& cell);

    Ref<Match3Runner> runner;
    Match3::CellList onTopCells;
    std::vector<Ref<PooledComponent>> cornerTints;
    std::vector<std::pair<Ref<Match3::GridCell>, Ref<SceneObject>>> cellsAndItemsToUnparent;
};

/// Asks for a tap. A booster is taken as an answer too.
class TutorialStep_GridClickPrompt final : public TutorialStep_GridPrompt {
public:
    std::vector<Vector2Int> allowedClicks;
    /// The one that the hand points at; -1 for no hand.
    int promptClickIndex = -1;
    Ref<TutorialHandClickManager> clickManager;

private:
    Routine Prompt() override;
    void EndPrompt() override;
};

/// Asks for a swap.
class TutorialStep_GridSwapPrompt final : public TutorialStep_GridPrompt {
public:
    using Swap = Gameplay::AllowedSwap;

    std::vector<Swap> allowedSwaps;
    /// The one that the hand shows; -1 for no hand.
    int promptSwapIndex = -1;
    Ref<DrelkAssets::Tutorial::TutorialHandDragManager> dragManagerTemplate;

private:
    Routine Prompt() override;
    void EndPrompt() override;

    Ref<DrelkAssets::Tutorial::TutorialHandDragManager> dragManager;
};
