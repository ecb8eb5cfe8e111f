#pragma once

#include "match3/engine/grid/GridCell.hpp"

#include <memory>

class PowerupCombo;

namespace Gameplay {

enum class SwapStateEnum { None = 0, Swapping = 1, Unswapping = 2 };

/// Whether the second cell's item moves too.
enum class SwapTypeEnum { MoveBothItems = 0, MoveFirstItem = 1 };

/// Two neighbouring cells. The player drags from A to B.
struct Swap {
    Ref<Match3::GridCell> cellA;
    Ref<Match3::GridCell> cellB;

    bool Involves(const Match3::GridCell& cell) const { return cellA == &cell || cellB == &cell; }

    /// Whether it is a swap of these two cells, in either order.
    bool Matches(const Match3::GridCell& a, const Match3::GridCell& b) const {
        return (cellA == &a && cellB == &b) || (cellA == &b && cellB == &a);
    }
};

/// A swap in flight.
struct ActiveSwap : Swap {
    ActiveSwap() = default;
    ActiveSwap(Match3::GridCell& a, Match3::GridCell& b, SwapTypeEnum swapType = SwapTypeEnum::MoveBothItems,
               bool isValid = false);
    ActiveSwap(Match3::GridCell& a, Match3::GridCell& b, std::shared_ptr<PowerupCombo> combo);

    /// When the present state began.
    float startTime = 0;
    SwapStateEnum state = SwapStateEnum::None;
    SwapTypeEnum swapType = SwapTypeEnum::MoveBothItems;
    std::shared_ptr<PowerupCombo> combo;
    /// Whether it will be kept: it makes a match or a combo, or fires a powerup.
    bool isValid = false;
};

/// A swap that would make a match, with the powerup that it is expected to leave in each cell.
struct PossibleSwap : Swap {
    ItemTypeEnum powerupAtCellA = ItemTypeEnum::Empty;
    ItemTypeEnum powerupAtCellB = ItemTypeEnum::Empty;

    bool HasPowerupAtCellA() const { return powerupAtCellA != ItemTypeEnum::Empty; }
    bool HasPowerupAtCellB() const { return powerupAtCellB != ItemTypeEnum::Empty; }
    bool HasPowerup() const { return HasPowerupAtCellA() || HasPowerupAtCellB(); }
};

/// A swap that a tutorial lets the player make, in either direction.
struct AllowedSwap {
    Vector2Int coordinatesA;
    Vector2Int coordinatesB;
};

}  // namespace Gameplay
