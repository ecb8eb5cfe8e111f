/*
 * Lays a log over the free cells in front of the grinder and shortens it hit by hit. Hits and
 * matches lower targetLength at once, while the Grind routine moves the shown _length after it and
 * frees cells on the way. When both reach zero, the grinder leaves the board.
 */
#include "match3/obstacles/WoodGrinder.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"

WoodGrinder& WoodGrinder::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& grinder = Spawn<WoodGrinder>(position, rotation, parent);
    grinder.targetLength = 0;
    grinder.SetIsUpdatingLength(false);
    grinder._quadDirection = itemData.quadDirection;
    grinder.QuadDirectionSet.Raise(grinder);
    return grinder;
}

void WoodGrinder::OnPlaced() {
    // The walk for empty cells has to wait until the board's contents exist, or cells still to be
    // filled would count as free.
    Runner().GridContentsCreated.Add(*this, &WoodGrinder::InitializeLength);
}

void WoodGrinder::InitializeLength() {
    const GridData& gridData = Runner().loadedLevel->levelData.gridData;
    const Vector2Int step = Grid::Step(_quadDirection);
    // Ends at the edge of the board or before the first occupied cell. A stopper's cell still
    // becomes part of the log, since it is taken before the check.
    for (auto* cell = GridCell()->GetCellAt(step); cell && !cell->HasItem(); cell = cell->GetCellAt(step)) {
        cell->SetItem(*this);
        const Vector2Int place = cell->Coordinates();
        if (gridData.Item(place.x, place.y).itemData.type == ItemTypeEnum::WoodGrinderStopper) {
            break;
        }
    }
    targetLength = Lists::Count(secondaryCells);
    SetLength(static_cast<float>(targetLength));
    UpdateLength();
}

void WoodGrinder::ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) {
    if (CanReceiveAttackFrom(attacker)) {
        Shorten();
    }
}

void WoodGrinder::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        Shorten();
    }
}

void WoodGrinder::Shorten() {
    if (targetLength > 0) {
        --targetLength;
        UpdateLength();
    }
}

void WoodGrinder::UpdateLength() {
    // One routine is enough: a running one reads targetLength anew each frame, and so takes in
    // later hits.
    if (!_isUpdatingLength) {
        StartRoutine(Grind());
    }
}

Routine WoodGrinder::Grind() {
    const VerdictHold hold = Runner().HoldVerdict();
    SetIsUpdatingLength(true);
    // Only exact equality ends the loop, so MoveTowards has to land on the target itself. At a
    // speed of 2, one cell takes half a second.
    while (_length != static_cast<float>(targetLength)) {
        SetLength(Math::MoveTowards(_length, static_cast<float>(targetLength), speed * Time::Delta()));
        ReleaseCellsBeyondLog();
        co_await NextFrame();
    }
    SetIsUpdatingLength(false);

    if (targetLength == 0) {
        Vacate();
        Object().SetActive(false);
        Cleared.Raise(*this);
        Cleared_Static.Raise(*this);
    }
}

void WoodGrinder::ReleaseCellsBeyondLog() {
    // A cell is freed once the log has shrunk past its middle: with three cells held, a length of
    // 2.4 rounds to 2 and frees the third.
    while (RoundedLength() < Lists::Count(secondaryCells)) {
        const Ref<Match3::GridCell> last = secondaryCells.back();
        secondaryCells.pop_back();
        last->UnsetItem();
    }
}

void WoodGrinder::SetLength(float length) {
    _length = length;
    LengthChanged.Raise(*this);
}

void WoodGrinder::SetIsUpdatingLength(bool isUpdating) {
    if (std::exchange(_isUpdatingLength, isUpdating) != isUpdating) {
        IsUpdatingLengthChanged.Raise(*this);
    }
}
