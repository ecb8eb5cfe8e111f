/*
 * Changes one place on the board, keeping each layer and its content's link back to the cell in
 * step, and then reports changes through events. An item can be replaced, while a second floor
 * layer or cover is refused. Hits and taps are handed to the layers, and a cover keeps both from
 * the item. The last dropped item and the running particle are watched, so that the cell lets go
 * of them once they are disabled.
 */
#include "match3/engine/grid/GridCell.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/Templates.hpp"

namespace Match3 {

GridCell& GridCell::Create(::Grid& grid, Vector2Int coordinates, Vector3 position, Quaternion rotation,
                           SceneObject& parent) const {
    return Instantiate(*this, &parent, [&](GridCell& cell) {
        cell.grid_ = grid;
        cell.coordinates_ = coordinates;
        cell.Object().SetName(fmt::format("GridCell {}", cell));
        cell.Object().SetPosition(position);
        cell.Object().SetRotation(rotation);
        // Passes the grid's event on, so that whoever listens to a single cell learns when its
        // neighbours can be looked up.
        grid.CellsCreated.Add(cell, [&cell] { cell.CellsCreated.Raise(); });
    });
}

GridCell* GridCell::GetCellAt(Vector2Int offset) const {
    return Grid().Item(coordinates_ + offset);
}

CellList GridCell::GetAdjacentGridCells() const {
    CellList cells;
    for (GridCell* cell : {GetCellRight(), GetCellLeft(), GetCellUp(), GetCellDown()}) {
        if (cell) {
            cells.emplace_back(cell);
        }
    }
    return cells;
}

bool GridCell::IsAdjacent(const GridCell& a, const GridCell& b) {
    const Vector2Int distance = glm::abs(a.coordinates_ - b.coordinates_);
    // The sum leaves out diagonals and the cell itself: (2, 3) and (3, 4) are 2 apart. Equal
    // coordinates on different grids do not count.
    return a.grid_ == b.grid_ && distance.x + distance.y == 1;
}

Dot* GridCell::ItemAsDot() const {
    // The cast is unchecked, so an item that reports the type Dot must really be one. An empty
    // cell reports Empty and gives null.
    return ItemType() == ItemTypeEnum::Dot ? static_cast<Dot*>(Item()) : nullptr;
}

bool GridCell::TrySetUnderlay(IGridUnderlay& underlay) {
    if (HasUnderlay()) {
        return false;
    }
    underlay_ = underlay;
    underlay.SetGridCell(this);
    Log::Info("GridCell @ {} set underlay", *this);
    return true;
}

void GridCell::UnsetUnderlay() {
    if (IGridUnderlay* underlay = std::exchange(underlay_, nullptr).Get()) {
        underlay->SetGridCell(nullptr);
        Log::Info("GridCell @ {} unset underlay", *this);
    }
}

bool GridCell::TrySetOverlay(IGridOverlay& overlay) {
    if (HasOverlay()) {
        return false;
    }
    overlay_ = overlay;
    overlay.SetGridCell(this);
    Log::Info("GridCell @ {} set overlay", *this);
    return true;
}

void GridCell::UnsetOverlay() {
    // The field is emptied before the overlay and the listeners are told, so both already find the
    // cell uncovered.
    if (IGridOverlay* overlay = std::exchange(overlay_, nullptr).Get()) {
        overlay->SetGridCell(nullptr);
        OverlayUnset.Raise(*this, *overlay);
        Log::Info("GridCell @ {} unset overlay", *this);
    }
}

IGridItem* GridCell::SetItem(IGridItem& item) {
    IGridItem* previous = Item();
    if (previous) {
        Release(*previous);
        Log::Info("GridCell @ {} unsetting item for replacement", *this);
    }
    item_ = item;
    item.SetGridCell(this);
    // Raised once the new item is in place, so listeners that ask the cell get the new item and
    // learn of the old one only from the argument.
    ItemSet.Raise(*this, previous, item);
    Log::Info("GridCell @ {} set item", *this);
    return previous;
}

IGridItem* GridCell::UnsetItem() {
    IGridItem* item = std::exchange(item_, nullptr).Get();
    if (item) {
        Release(*item);
        ItemUnset.Raise(*this, *item);
        Log::Info("GridCell @ {} unset item", *this);
    }
    return item;
}

// Cuts a leaving item's ties to the cell. The highlight has to go here, because a later
// SetIsPressed(false) reaches only the item that is in the cell by then.
void GridCell::Release(IGridItem& item) const {
    item.SetGridCell(nullptr);
    if (isPressed_) {
        item.SetHighlight(0);
    }
}

void GridCell::TryDropItem() {
    if (IGridItem* item = UnsetItem()) {
        // Comes after ItemUnset was raised, so listeners to that event still see the item dropped
        // before this one.
        SetLastDroppedItem(item);
        Log::Info("GridCell @ {} dropped item", *this);
    }
}

void GridCell::SetLastDroppedItem(IGridItem* item) {
    // The old item's listener must go first. Otherwise, when that item is disabled, the cell would
    // forget the newer one.
    if (lastDroppedItem_) {
        lastDroppedItem_->Disabled.Remove(*this, &GridCell::ForgetLastDroppedItem);
    }
    lastDroppedItem_ = item;
    if (item) {
        item->Disabled.Add(*this, &GridCell::ForgetLastDroppedItem);
    }
}

void GridCell::SetIsPressed(bool isPressed) {
    isPressed_ = isPressed;
    if (item_) {
        item_->SetHighlight(isPressed ? 1 : 0);
    }
}

void GridCell::InvokeMatching() {
    Log::Info("GridCell @ {} matching", *this);
    Matching.Raise(*this, Item());
}

void GridCell::Match() {
    if (Dot* dot = ItemAsDot()) {
        // The cell is vacated before the dot reports its match, so whatever reacts to the match
        // finds the place free. Merge leaves the dot where it is.
        UnsetItem();
        Log::Info("GridCell @ {} matched", *this);
        dot->Match(/*isMerge=*/false);
        dot->Object().SetActive(false);
    }
}

void GridCell::Merge(Vector3 mergePosition) {
    if (Dot* dot = ItemAsDot()) {
        Log::Info("GridCell @ {} merged", *this);
        dot->Match(/*isMerge=*/true, mergePosition);
    }
}

void GridCell::ReceiveAttack(IGridAttacker& attacker) {
    if (Log::IsOn()) {
        Log::Info("GridCell @ {} receiving attack from: {}", *this, TypeName(typeid(attacker)));
    }
    if (overlay_) {
        overlay_->ReceiveAttack(*this, attacker);
        return;
    }
    // Read before the hit, since the item may leave the cell while taking it. The floor layer is
    // still told which item stood here, or null if there was none.
    IGridItem* item = Item();
    if (item) {
        item->ReceiveAttack(*this, attacker);
    }
    if (underlay_) {
        underlay_->ReceiveAttack(*this, attacker, item);
    }
}

bool GridCell::Click() {
    // The item's Click is the action itself, so it comes last and runs only on an uncovered item.
    // If it declines, there is neither particle nor event.
    if (HasOverlay() || !HasItem() || !item_->Click()) {
        return false;
    }
    TrySpawnExplodeParticle();
    exploded.Raise();
    return true;
}

void GridCell::TrySpawnExplodeParticle() {
    if (explodeParticleTemplate) {
        // Stops watching an earlier particle that is still playing, whose end would otherwise
        // clear the reference to the new one.
        ForgetExplodeParticle();
        spawnedExplodeParticle_ = explodeParticleTemplate->Create_Rotation(Object());
        spawnedExplodeParticle_->Disabled.Add(*this, &GridCell::ForgetExplodeParticle);
    }
}

void GridCell::ForgetExplodeParticle() {
    if (PooledParticleSystem* particle = std::exchange(spawnedExplodeParticle_, nullptr).Get()) {
        particle->Disabled.Remove(*this, &GridCell::ForgetExplodeParticle);
    }
}

}  // namespace Match3
