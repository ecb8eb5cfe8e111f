#pragma once

#include "match3/engine/grid/GridCell.hpp"

class Match3InputDetector;
class Match3Runner;
struct RaycastHit;

/// Turns touches on the board into the runner's taps and swaps. A drag swaps as soon as it has gone half a cell; a
/// touch that ends on its cell before that is a tap. It sits on the runner's object, together with a detector.
class Match3InputManager final : public Component {
public:
    float rayDistance = 50;
    std::string gridCellTag;

    /// Falls, cascades and ordinary powerups do not block input: the runner decides which cells can be used.
    bool CanHandleInput() const;
    void HandleInput();

    bool IsDragging() const { return isDragging_; }
    void SetIsDragging(bool isDragging) { isDragging_ = isDragging; }
    Match3::GridCell* SelectedCell() const { return selectedCell_.Get(); }
    /// Shows the cell as pressed, and the one before it no longer.
    void SetSelectedCell(Match3::GridCell* cell);

    static SceneObject& GetHitObjectFromHitInfo(const RaycastHit& hit);
    Match3::GridCell* FindGridCellFromHitObject(const SceneObject& hitObject) const;

    void HandleCreated() override;
    void HandleFrame() override { HandleInput(); }

private:
    Match3::GridCell* CellUnderPointer() const;
    std::optional<Vector3> PointerOnGridPlane() const;
    /// False while the drag has not gone far enough.
    bool TrySwapByDrag(Match3::GridCell& cell);
    void LetGo();

    Ref<Match3Runner> runner_;
    Ref<Match3InputDetector> detector_;
    bool isDragging_ = false;
    Ref<Match3::GridCell> selectedCell_;
};
