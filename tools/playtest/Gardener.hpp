#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Math.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <unordered_map>

class Session;

/// Tends the merge board of the home scene by touch, panning the map to wherever there is work.
class Gardener {
public:
    explicit Gardener(Session& session) : session_(session) {}

    /// Opens a bed, a chest or a bubble, or takes one step towards a merge. False when nothing is left to do.
    bool DoChore();
    /// Moves the garden to show the object, pushes aside what floats over it, and taps it. False when the garden cannot
    /// be moved to show it, or a floater is left over it, and nothing was touched.
    bool Tap(const SceneObject& object);
    /// Taps a point of the screen, whatever lies there.
    void TapAt(Vector2 point);
    /// Drags the item to the cell as a finger would, whether they merge there or change places.
    void Drag(const MergeGridCell& from, const MergeGridCell& to);
    /// Presses the item for so long, and where `sells`, takes the garden's offer to sell it if one comes.
    void HoldItem(const MergeGridCell& cell, float seconds, bool sells = true);
    /// Holds the item until the garden offers to sell it, and confirms the sale. False when no sale came of it, and for
    /// a chest or a bag of gems, which the press would open.
    bool Sell(const MergeGridCell& cell);

    /// How many items the garden may have lost by this gardener's hand, at most: a merge takes the like items that it
    /// joins less what it leaves, a chest or a bag of gems tapped may be spent, and a sale takes what it sells. Presses
    /// that only ask to sell are not counted.
    int MostItemsTaken() const { return mostItemsTaken_; }
    /// The cells that this gardener has tapped, dragged from or dropped on, those merged with what it dropped, those
    /// where the first chests put what they hold, those sold, and those whose picked item a tap may have moved, by the
    /// keys under which they keep their items. What a merge leaves, what makes way and the rest of a chest's contents
    /// only ever go to cells that were empty, so every other item stays where it was.
    const StoreKeys& CellsTouched() const { return cellsTouched_; }

    /// The cells with an item that can be moved and that a finger can reach: the garden may have been moved so that
    /// some lie beyond the screen.
    static MergeCellList ItemsInReach();

private:
    bool OpenBed();
    bool UnpackItem();
    bool WorkTowardsMerge();
    bool PopBubble();
    bool FetchChest();
    /// Of three or more like items.
    bool Gather(const MergeCellList& cells);

    /// When the two are too far apart to be seen together, it goes only a part of the way. False when nothing was
    /// touched: the item cannot be brought into sight, a floater is left over it, or no cell in sight takes it.
    bool Carry(const MergeGridCell& from, const MergeGridCell& to);
    enum class Cover { None, PushedAside, Stays };
    /// A bubble or a balloon may float over it, and is pushed aside, unless it has come back over it too often.
    Cover PushAsideWhatCovers(const SceneObject& object);
    /// Zooms out as well.
    void PanTo(Vector3 place);
    /// From one point to another, with the item that lies under the first.
    void DragItem(const MergeGridCell& from, Vector2 start, Vector2 end);
    /// Counts what dropping the item from its cell on another may take from the garden, and notes the cells that it
    /// touches.
    void NoteDrop(const MergeItemInfoClass& item, const MergeGridCell& from, const MergeGridCell& to);

    Session& session_;
    /// How often a floater has been pushed off each thing since the garden was last left alone. One count for each
    /// thing, so that two that are covered by turns do not keep resetting each other's count.
    std::unordered_map<Ref<const SceneObject>, int> pushes_;
    int mostItemsTaken_ = 0;
    StoreKeys cellsTouched_;
    /// The cells that a finger has come down on or begun a touch again on, but for those it carried an item from. The
    /// game may keep one of them picked, whatever it holds now, and a tap on an empty cell moves the picked cell's item
    /// there.
    StoreKeys pressed_;
};
