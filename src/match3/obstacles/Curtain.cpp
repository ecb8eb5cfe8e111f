/*
 * Spreads a curtain over its rectangle, counts the dots of its colour that are cleared, and opens
 * it when their icons have landed. The first cell it receives makes it measure and cover the
 * rectangle; once the grid contents exist, it joins a queue shared by all curtains of its colour.
 * One static listener hands each cleared dot to the front of the matching queue. A curtain leaves
 * the queue as soon as enough icons are under way, but clears only after the last has arrived.
 */
#include "match3/obstacles/Curtain.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "match3/level/hud/LevelTargetDisplayer.hpp"
#include "match3/level/hud/LevelTargetDisplayerManager.hpp"
#include "match3/obstacles/common/Obstacle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Scenes.hpp"

std::vector<Match3::ColorMask> Curtain::GetPendingCurtainColors() {
    std::vector<Match3::ColorMask> colors;
    for (const auto& [color, curtains] : *pendingCurtains) {
        // A colour keeps its entry after its last curtain has gone, and a mere lookup with `[]`
        // adds an empty one, so a key alone proves nothing.
        if (!curtains.empty()) {
            colors.push_back(color);
        }
    }
    return colors;
}

Curtain& Curtain::Create(const OverlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& curtain = CreateAt<Curtain>(position, rotation, parent);
    // The override below ignores null, so the base has to be called directly. With an old cell
    // still set, the next first cell would be filed as a secondary one and no rectangle would be
    // measured.
    curtain.GridOverlay::SetGridCell(nullptr);
    curtain.secondaryCells.clear();
    curtain.endCell_ = nullptr;
    curtain.pendingFlyingLevelTargetCount = 0;

    curtain.id_ = data.id;
    curtain._colorGroup = Match3::ColorUtility::GetFirstColor(data.color);
    curtain.ColorGroupSet.Raise(curtain);
    curtain.SetCount(data.count);
    return curtain;
}

void Curtain::SetGridCell(Match3::GridCell* cell) {
    if (cell && GridCell()) {
        Lists::AddUnique(secondaryCells, cell);
    } else if (cell) {
        // The cell must be set before CoverRectangle, which measures from it.
        GridOverlay::SetGridCell(cell);
        CoverRectangle();
        RunnerOf(*cell).GridContentsCreated.Add(*this, &Curtain::OnGridContentsCreated);
    }
}

void Curtain::HandleDisabled() {
    GridOverlay::HandleDisabled();
    Lists::Remove((*pendingCurtains)[_colorGroup], this);
    openingHold_ = {};
}

void Curtain::CoverRectangle() {
    const Vector2Int size = FindRectangleSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            GridCell()->GetCellAt({x, y})->TrySetOverlay(*this);
        }
    }
    // Offsets start at zero, so a rectangle of 3 by 2 ends at offset (2, 1).
    endCell_ = GridCell()->GetCellAt(size - 1);
    RectangleFound.Raise(*this);
}

/// Grows to the right and downwards in turn, as far as the level draws the same curtain.
Vector2Int Curtain::FindRectangleSize() const {
    const GridData& gridData = RunnerOf(*GridCell()).loadedLevel->levelData.gridData;
    const auto isOurs = [&](Vector2Int place) {
        if (!gridData.Contains(place.x, place.y)) {
            return false;
        }
        const CellData& cell = gridData.Item(place.x, place.y);
        const OverlayData& cover = cell.overlayData;
        // `_count` is compared with the level's own number, so this works only before the first
        // icon lands and lowers it.
        return cell.itemData.type != ItemTypeEnum::Hole && cover.type == OverlayTypeEnum::Curtain &&
               cover.color == _colorGroup && cover.count == _count && cover.id == id_;
    };
    const auto isLineOurs = [&](Vector2Int start, Vector2Int step, int length) {
        for (int i = 0; i < length; ++i) {
            if (!isOurs(GridCell()->Coordinates() + start + step * i)) {
                return false;
            }
        }
        return true;
    };

    Vector2Int size(1, 1);
    // A direction that fails once is not tried again. For a curtain 3 wide and 2 high, the size
    // goes from 1x1 to 2x1, 2x2 and 3x2; then the row below fails, and in the next round the
    // column to the right does too.
    for (bool widens = true, heightens = true; widens || heightens;) {
        widens = widens && isLineOurs({size.x, 0}, {0, 1}, size.y);
        size.x += widens ? 1 : 0;
        heightens = heightens && isLineOurs({0, size.y}, {1, 0}, size.x);
        size.y += heightens ? 1 : 0;
    }
    return size;
}

void Curtain::OnGridContentsCreated() {
    // The last board of a help level may still be on its way out.
    const Grid* grid = &GridCell()->Grid();
    for (auto& [color, curtains] : *pendingCurtains) {
        std::erase_if(curtains, [grid](const Ref<Curtain>& curtain) { return &curtain->GridCell()->Grid() != grid; });
    }
    auto& queue = (*pendingCurtains)[_colorGroup];
    // Inserting before the first greater id keeps the queue sorted, with equal ids in order of
    // arrival: a new 2 among 1, 2 and 4 goes just before the 4.
    queue.emplace(std::ranges::upper_bound(queue, id_, {}, [](const Ref<Curtain>& curtain) { return curtain->id_; }),
                  this);

    levelTargetDisplayerManager = Scenes::Find<LevelTargetDisplayerManager>(Search::IncludeInactive);
    // Every curtain runs this, so the listener is removed before it is added. Otherwise one dot
    // would be counted once per curtain.
    Dot::Cleared_Static.RemoveStatic(&OnDotCleared_Static);
    Dot::Cleared_Static.AddStatic(&OnDotCleared_Static);
}

void Curtain::OnDotCleared_Static(Dot& dot, Vector3 position) {
    if (const auto& queue = (*pendingCurtains)[dot.ColorGroup()]; !queue.empty()) {
        queue.front()->OnDotCleared(position);
    }
}

void Curtain::OnDotCleared(Vector3 position) {
    // Icons in flight are compared with pieces yet to arrive, and both fall by one on each
    // landing. If 3 are needed, two were sent and one has landed, that is 1 against 2; the next
    // dot makes it 2 against 2, so later dots go to the next curtain in the queue.
    if (++pendingFlyingLevelTargetCount >= _count) {
        Lists::Remove((*pendingCurtains)[_colorGroup], this);
        openingHold_ = RunnerOf(*GridCell()).HoldVerdict();
    }

    FlyingLevelTarget* iconTemplate = FlyingLevelTargetTemplate();
    if (!iconTemplate) {
        // With no icon to wait for, the piece counts as arrived at once.
        OnFlyingLevelTargetFinished();
        return;
    }
    const auto goal =
        std::ranges::find(dotLevelTargets, _colorGroup, [](const auto& each) { return each->ColorGroup(); });
    Sprite* icon = goal == dotLevelTargets.end() ? nullptr : (*goal)->Icon();
    const SceneObject& landing = FlyingLevelTargetTarget ? *FlyingLevelTargetTarget : Object();
    // The cell is captured as well, so that an icon sent before the curtain moved to another cell
    // is not counted there.
    iconTemplate->Create(icon, position, landing.Position(),
                         [self = Ref<Curtain>(this), cell = Ref<Match3::GridCell>(GridCell())] {
                             // An icon can outlast the board that sent it.
                             if (self && cell && cell == self->GridCell() && self->IsActiveAndEnabled()) {
                                 self->OnFlyingLevelTargetFinished();
                             }
                         });
}

FlyingLevelTarget* Curtain::FlyingLevelTargetTemplate() const {
    return levelTargetDisplayerManager ? levelTargetDisplayerManager->displayerTemplate->flyingLevelTargetTemplate.Get()
                                       : nullptr;
}

void Curtain::OnFlyingLevelTargetFinished() {
    --pendingFlyingLevelTargetCount;
    SetCount(_count - 1);
    if (_count > 0) {
        return;
    }
    if (BeforeClear) {
        // The cells stay covered until the animation calls the step it is given.
        StartRoutine(BeforeClear([this] { Clear(); }));
    } else {
        Clear();
    }
}

void Curtain::SetCount(int count) {
    _count = count;
    CountChanged.Raise(*this);
}

void Curtain::Clear() {
    Object().SetActive(false);
    GridCell()->UnsetOverlay();
    for (const auto& cell : std::exchange(secondaryCells, {})) {
        cell->UnsetOverlay();
    }
}
