/*
 * Creates and clears the obstacles that keep no count. Direct hits come in through ReceiveAttack,
 * and matches, where they matter, through OnMatching or a listener on the neighbouring cells.
 * Clearing raises the item's own event and then the static one.
 */
#include "match3/obstacles/SingleHitItems.hpp"

AlarmClock& AlarmClock::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<AlarmClock>(position, rotation, parent);
}

void AlarmClock::ReceiveAttack(Match3::GridCell&, IGridAttacker&) {
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
    LeaveBoard();
}

Amber& Amber::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& amber = Spawn<Amber>(position, rotation, parent);
    amber.SetCurrentState(State::Amber);
    return amber;
}

void Amber::ReceiveAttack(Match3::GridCell&, IGridAttacker&) {
    // The first hit only turns Amber into Butterfly; the second finds Butterfly and clears it.
    if (_currentState == State::Amber) {
        SetCurrentState(State::Butterfly);
    } else {
        Clear();
    }
}

void Amber::OnMatching(const Gameplay::Match& match) {
    // A match does nothing while the amber is still whole.
    if (_currentState == State::Butterfly && IsTouchedBy(match)) {
        Clear();
    }
}

void Amber::SetCurrentState(State state) {
    _currentState = state;
    StateChanged.Raise(*this);
}

void Amber::Clear() {
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
    LeaveBoard();
}

void FragileItem::SetGridCell(Match3::GridCell* cell) {
    Obstacle::SetGridCell(cell);
    adjacentCells.ListenAround(cell);
}

void FragileItem::AdjacentCellMatchingEventHandler() {
    // This holds back matches only: a direct hit goes straight to Explode, even on a covered item.
    if (!IsCovered() && !IsSwapping()) {
        Explode();
    }
}

Teapot& Teapot::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<Teapot>(position, rotation, parent);
}

void Teapot::Explode() {
    Exploded.Raise(*this);
    Exploded_Static.Raise(*this);
    LeaveBoard();
}

GemGridItem& GemGridItem::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& gem = Spawn<GemGridItem>(position, rotation, parent);
    gem.Object().SetName(gem.Object().Name() + std::to_string(gem.GetIdentity().Hash()));
    return gem;
}

void GemGridItem::Explode() {
    // Unlike the teapot, the gem leaves first, so its listeners find it already off the board.
    LeaveBoard();
    Exploded.Raise(*this);
    Exploded_Static.Raise(*this);
}
