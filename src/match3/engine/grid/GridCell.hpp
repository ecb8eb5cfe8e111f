#pragma once

#include "match3/engine/content/IGridContent.hpp"
#include "platform/scene/Component.hpp"

#include <fmt/core.h>

class Dot;
class Grid;
class PooledParticleSystem;

namespace Match3 {

using CellList = std::vector<Ref<GridCell>>;

/// One place on the board, with up to three layers: a floor layer, an item and a cover. Everything that changes a place
/// goes through its cell, whose events tell the rest of the board. Columns count from the left and rows from the top.
class GridCell final : public Component {
public:
    /// Played when a tap sets the cell's item off.
    Ref<PooledParticleSystem> explodeParticleTemplate;
    Event<> exploded;

    /// With the item that was replaced, if any, and the new one.
    Event<GridCell&, IGridItem*, IGridItem&> ItemSet;
    Event<GridCell&, IGridItem&> ItemUnset;
    Event<GridCell&, IGridOverlay&> OverlayUnset;
    /// The cell's item starts to play in a match.
    Event<GridCell&, IGridItem*> Matching;
    /// Every cell of the grid exists now.
    Event<> CellsCreated;

    /// Called on the template.
    GridCell& Create(::Grid& grid, Vector2Int coordinates, Vector3 position, Quaternion rotation,
                     SceneObject& parent) const;

    ::Grid& Grid() const { return *grid_; }
    Vector2Int Coordinates() const { return coordinates_; }
    Vector3 Position() const { return Object().Position(); }

    // Neighbours are null beyond the edge and at holes.
    GridCell* GetCellRight() const { return GetCellAt({1, 0}); }
    GridCell* GetCellLeft() const { return GetCellAt({-1, 0}); }
    GridCell* GetCellUp() const { return GetCellAt({0, -1}); }
    GridCell* GetCellDown() const { return GetCellAt({0, 1}); }
    GridCell* GetCellAt(Vector2Int offset) const;
    /// The neighbours that exist: right, left, up, down.
    CellList GetAdjacentGridCells() const;
    static bool IsAdjacent(const GridCell& a, const GridCell& b);

    IGridUnderlay* Underlay() const { return underlay_.Get(); }
    IGridItem* Item() const { return item_.Get(); }
    IGridOverlay* Overlay() const { return overlay_.Get(); }
    bool HasUnderlay() const { return Underlay() != nullptr; }
    bool HasItem() const { return Item() != nullptr; }
    bool HasOverlay() const { return Overlay() != nullptr; }
    /// The item if it is a piece, plain or of the help levels.
    Dot* ItemAsDot() const;
    /// The kind of the item; `Empty` without one.
    ItemTypeEnum ItemType() const { return item_ ? item_->Type() : ItemTypeEnum::Empty; }

    /// False when the cell has one already.
    bool TrySetUnderlay(IGridUnderlay& underlay);
    void UnsetUnderlay();
    /// False when the cell has one already.
    bool TrySetOverlay(IGridOverlay& overlay);
    void UnsetOverlay();

    /// Gives back the item that was here. It stays active and raises no `ItemUnset`: the caller disposes of it.
    IGridItem* SetItem(IGridItem& item);
    /// Gives back the item, still active.
    IGridItem* UnsetItem();

    /// Unsets an item that starts to fall, and remembers it so that the next one can keep its distance.
    void TryDropItem();
    IGridItem* LastDroppedItem() const { return lastDroppedItem_.Get(); }
    void ForgetLastDroppedItem() { SetLastDroppedItem(nullptr); }

    /// Whether the cell is under the player's finger. Its item is highlighted meanwhile.
    bool IsPressed() const { return isPressed_; }
    void SetIsPressed(bool isPressed);

    void InvokeMatching();
    /// Clears the item if it is a piece.
    void Match();
    /// Reports a piece as cleared into a powerup. It stays in the cell until the merge is over.
    void Merge(Vector3 mergePosition);
    /// A cover takes the hit alone. Without one it goes to the item, then to the floor layer.
    void ReceiveAttack(IGridAttacker& attacker);
    /// True when the tap made the item act.
    bool Click();

private:
    void SetLastDroppedItem(IGridItem* item);

    void Release(IGridItem& item) const;
    void TrySpawnExplodeParticle();
    void ForgetExplodeParticle();

    Ref<::Grid> grid_;
    Vector2Int coordinates_;
    bool isPressed_ = false;
    Ref<IGridUnderlay> underlay_;
    Ref<IGridItem> item_;
    Ref<IGridItem> lastDroppedItem_;
    Ref<IGridOverlay> overlay_;
    Ref<PooledParticleSystem> spawnedExplodeParticle_;
};

}  // namespace Match3

/// A cell is written as its coordinates: "(3, 5)".
template <>
struct fmt::formatter<Match3::GridCell> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const Match3::GridCell& cell, format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", cell.Coordinates().x, cell.Coordinates().y);
    }
};
