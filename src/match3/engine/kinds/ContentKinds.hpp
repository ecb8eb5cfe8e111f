#pragma once

#include <string_view>

namespace GameplayEnums::Cells {

/// What stands in a cell.
enum class ItemTypeEnum {
    HelpDot = -2,   ///< The plain piece of the help levels.
    Occupied = -1,  ///< Taken by a large obstacle whose main cell is elsewhere.
    Empty = 0,      ///< The cell starts without an item.
    Hole = 1,       ///< There is no cell at all.
    Dot = 2,        ///< The plain coloured piece.
    LineClearer = 3,
    AreaClearer = 4,
    ColorClearer = 5,
    FlyingClearer = 6,
    Block = 7,
    Cupboard = 8,
    Toaster = 9,
    DecorBall = 10,
    Teapot = 11,
    Vase = 12,
    IceSculpture = 13,
    WoodGrinder = 14,
    WoodGrinderStopper = 15,
    StoneStatue = 16,
    Dwarf = 17,
    Safe = 18,
    Clay = 19,
    AlarmClock = 20,
    ZapBomb = 21,
    Cauldron = 22,
    Shelf = 23,
    ColorBlock = 24,
    HoneyPot = 25,
    Egg = 26,
    Amber = 27,
    Gem = 100,
};

/// The floor layer under a cell's item.
enum class UnderlayTypeEnum { Empty = 0, Ice = 1, Honey = 2 };

/// The cover over a cell's item.
enum class OverlayTypeEnum { Empty = 0, Leaf = 1, Curtain = 2 };

enum class BiDirectionEnum { Horizontal = 0, Vertical = 1 };

enum class QuadDirectionEnum { Up = 0, Down = 1, Left = 2, Right = 3 };

std::string_view ToString(ItemTypeEnum type);

}  // namespace GameplayEnums::Cells

// The whole board speaks this vocabulary, so it goes without its namespace.
using GameplayEnums::Cells::BiDirectionEnum;
using GameplayEnums::Cells::ItemTypeEnum;
using GameplayEnums::Cells::OverlayTypeEnum;
using GameplayEnums::Cells::QuadDirectionEnum;
using GameplayEnums::Cells::UnderlayTypeEnum;
