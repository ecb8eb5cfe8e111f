#pragma once

#include "content/merge/Garden.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "support/GameTest.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

class MergeGridCell;

/// The real garden without its HUD, and a finger. Boards are written as the three free rows of the first bed, with an
/// item as a letter and a level: n(arenj), t(ea), c(rystal), b(ox), g(em bag) or x (chest).
class GardenTest : public GameTest {
protected:
    using Rows = std::vector<std::string>;

    static constexpr int kColumns = 6;
    static constexpr int kFirstFreeRow = 1;
    static constexpr int kFreeRows = 3;

    /// Saves the rows, and opens the garden on that save.
    void Open(const Rows& rows = {});
    void Reopen();

    /// Also checks that every cell's save matches what it holds.
    Rows Board() const;
    /// Rows count from the first free one, so the locked bottom row is 4.
    MergeGridCell& Cell(int column, int row) const;
    std::vector<MergeItemInfoClass> BubbledItems() const;
    /// Fills every empty cell with an item that merges no further.
    void FillBoard();

    static Vector2 At(const SceneObject& object) { return ScreenPoints::Of(object); }
    Vector2 At(int column, int row) const;
    void Press(Vector2 point, int finger = 0);
    void MoveTo(Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    void Settle() { StepSeconds(0.7f); }

    std::optional<Garden> garden;

private:
    std::array<Vector2, 2> fingers_;
};
