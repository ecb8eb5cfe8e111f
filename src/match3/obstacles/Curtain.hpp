#pragma once

#include "match3/engine/content/GridContent.hpp"
#include "match3/engine/runner/VerdictHold.hpp"

#include <map>

class Dot;
class FlyingLevelTarget;
class LevelTarget_Dot;
class LevelTargetDisplayerManager;

/// Keeps a rectangle of cells out of play until enough pieces of its colour have been cleared anywhere on the board.
/// Each such piece flies to it as an icon. Curtains of one colour are served in the order of their ids.
class Curtain final : public GridOverlay {
public:
    /// The goals whose pictures the flying icons show.
    std::vector<Ref<LevelTarget_Dot>> dotLevelTargets;

    Event<Curtain&> ColorGroupSet;
    /// At creation, and as each icon arrives.
    Event<Curtain&> CountChanged;
    /// It has spread over its cells, and knows its `EndCell`.
    Event<Curtain&> RectangleFound;

    /// Where the icons land; without one, on the curtain's first cell.
    Ref<SceneObject> FlyingLevelTargetTarget;
    /// An animation to play before it opens, which ends by calling the step that it is given.
    std::function<Routine(Action)> BeforeClear;

    /// The colours that some curtain still needs pieces of.
    static std::vector<Match3::ColorMask> GetPendingCurtainColors();

    int Id() const { return id_; }
    Match3::ColorMask ColorGroup() const { return _colorGroup; }
    /// The pieces that have yet to arrive.
    int Count() const { return _count; }
    /// The bottom right cell of its rectangle, as `GridCell` is the top left one.
    Match3::GridCell* EndCell() const { return endCell_.Get(); }

    OverlayTypeEnum Type() const override { return OverlayTypeEnum::Curtain; }
    Curtain& Create(const OverlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void SetGridCell(Match3::GridCell* cell) override;
    /// A cover takes every hit alone, so this keeps them from whatever lies under it.
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override {}

    void HandleDisabled() override;

private:
    static void OnDotCleared_Static(Dot& dot, Vector3 position);

    void CoverRectangle();
    Vector2Int FindRectangleSize() const;
    void OnGridContentsCreated();
    void OnDotCleared(Vector3 position);
    FlyingLevelTarget* FlyingLevelTargetTemplate() const;
    void OnFlyingLevelTargetFinished();
    void SetCount(int count);
    void Clear();

    /// The curtains of each colour that still need pieces, by ascending id.
    static inline RunState<std::map<Match3::ColorMask, std::vector<Ref<Curtain>>>> pendingCurtains;

    Match3::CellList secondaryCells;
    Ref<Match3::GridCell> endCell_;
    int id_ = 0;
    Match3::ColorMask _colorGroup = Match3::ColorUtility::NONE;
    int _count = 0;
    int pendingFlyingLevelTargetCount = 0;
    Ref<LevelTargetDisplayerManager> levelTargetDisplayerManager;
    /// From the last piece that it needs until it is open, since what it hides may match.
    VerdictHold openingHold_;
};
