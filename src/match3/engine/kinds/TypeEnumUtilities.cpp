/*
 * Sorts the content kinds into classes and tells which level fields each one uses, by comparing
 * enum values and nothing else. Some classes are explicit lists and others are ranges of enum
 * numbers, so the numbering in the enum is part of the logic here. The functions that fill a list
 * or an owner write it in every case, also when they return false, so a caller never sees what was
 * in it before.
 */
#include "match3/engine/kinds/TypeEnumUtilities.hpp"

#include "match3/engine/data/LevelData.hpp"

#include <algorithm>
#include <numeric>

namespace GameplayEnums::Cells::TypeEnumUtilities {
namespace {

using namespace Match3;
using enum ItemTypeEnum;

bool IsOneOf(ItemTypeEnum type, std::initializer_list<ItemTypeEnum> types) {
    return std::ranges::find(types, type) != types.end();
}

// Both ends belong to the range. Renumbering a kind, or adding one between two others, silently
// changes the answer of the range tests below.
bool IsBetween(ItemTypeEnum type, ItemTypeEnum first, ItemTypeEnum last) {
    return type >= first && type <= last;
}

std::vector<int> CountsUpTo(int highest) {
    // Three gives 1, 2, 3. Zero gives an empty list, which UsesCount reads as a kind without a
    // count.
    std::vector<int> counts(static_cast<size_t>(highest));
    std::iota(counts.begin(), counts.end(), 1);
    return counts;
}

int HighestCount(ItemTypeEnum type) {
    switch (type) {
        case StoneStatue:
            return 3;
        case Block:
        case ColorBlock:
            return 4;
        case Clay:
        case Shelf:
            return 10;
        default:
            return 0;
    }
}

/// Four colours at once, then each colour alone, then every pair.
std::vector<ColorMask> DecorBallColors() {
    using namespace ColorUtility;
    std::vector<ColorMask> colors = GetColors(kAllColors);
    // The mask in front is 15, every colour but purple. With the five single colours and the ten
    // pairs the list has 16 entries.
    colors.insert(colors.begin(), RED | YELLOW | GREEN | BLUE);
    for (int first = 0; first < kColorCount; ++first) {
        // Starting above `first` yields each pair once: red with yellow appears, yellow with red
        // does not.
        for (int second = first + 1; second < kColorCount; ++second) {
            colors.push_back(GetColor(first) | GetColor(second));
        }
    }
    return colors;
}

}  // namespace

bool UsesBiDirection(ItemTypeEnum type) {
    return type == LineClearer;
}

bool UsesQuadDirection(ItemTypeEnum type) {
    return type == WoodGrinder;
}

bool UsesId(OverlayTypeEnum type) {
    return type == OverlayTypeEnum::Curtain;
}

bool UsesColor(ItemTypeEnum type) {
    return IsOneOf(type, {Dot, DecorBall, ColorBlock});
}

bool UsesColor(OverlayTypeEnum type) {
    return type == OverlayTypeEnum::Curtain;
}

bool UsesColor(ItemTypeEnum type, const LevelData& level, std::vector<ColorMask>& colors) {
    colors.clear();
    if (type == Dot) {
        // Starts at -1 because GetColor(-1) is NONE: a dot may also leave its colour to the board.
        // That choice comes first in the list, unless the level disallows NONE itself.
        for (int index = -1; index < ColorUtility::kColorCount; ++index) {
            if (std::ranges::count(level.disallowedColors, ColorUtility::GetColor(index)) == 0) {
                colors.push_back(ColorUtility::GetColor(index));
            }
        }
    } else if (type == DecorBall) {
        // Neither this list nor the colour block's is filtered by the level's disallowed colours.
        colors = DecorBallColors();
    } else if (type == ColorBlock) {
        colors = ColorUtility::GetColors(ColorUtility::kAllColors);
    }
    return UsesColor(type);
}

bool UsesColor(OverlayTypeEnum type, const LevelData& level, std::vector<ColorMask>& colors) {
    colors = UsesColor(type) ? ColorUtility::GetColorsExcept(level.disallowedColors) : std::vector<ColorMask>();
    return UsesColor(type);
}

bool UsesCount(ItemTypeEnum type, std::vector<int>& counts) {
    counts = CountsUpTo(HighestCount(type));
    return !counts.empty();
}

bool UsesCount(UnderlayTypeEnum type, std::vector<int>& counts) {
    constexpr int kThickestIce = 2;
    counts = CountsUpTo(type == UnderlayTypeEnum::Ice ? kThickestIce : 0);
    return !counts.empty();
}

bool UsesCount(OverlayTypeEnum type, std::vector<int>& counts) {
    // The list stays empty although the answer for a curtain is true, so callers must go by the
    // return value and not by whether the list has entries.
    counts.clear();
    return type == OverlayTypeEnum::Curtain;
}

bool IsBaseItem(ItemTypeEnum type) {
    // Covers the values 0 to 2: Empty, Hole and Dot.
    return IsBetween(type, Empty, Dot);
}

bool IsPowerup(ItemTypeEnum type) {
    return IsBetween(type, LineClearer, FlyingClearer);
}

bool IsCommon(ItemTypeEnum type) {
    // Runs from -1 to 6, so HelpDot at -2 is left out while the powerups are included.
    return IsBetween(type, Occupied, FlyingClearer);
}

bool IsCommon(UnderlayTypeEnum type) {
    return type == UnderlayTypeEnum::Empty;
}

bool IsCommon(OverlayTypeEnum type) {
    return type == OverlayTypeEnum::Empty;
}

bool IsBlock(ItemTypeEnum type) {
    // The two by two kinds count as blocks through the first test, so a kind added to
    // OccupiesAdjacentCells becomes a block without being listed here.
    return OccupiesAdjacentCells(type) ||
           IsOneOf(type, {Block, Toaster, WoodGrinder, StoneStatue, Clay, Cauldron, Shelf, ColorBlock});
}

bool IsBlock(OverlayTypeEnum type) {
    return type == OverlayTypeEnum::Curtain;
}

bool IsObstacle(ItemTypeEnum type) {
    // Gem is named apart because its value, 100, lies beyond the range of 7 to 27.
    return type == Gem || (IsBetween(type, Block, Amber) && !IsOneOf(type, {WoodGrinderStopper, Dwarf}));
}

bool IsDependency(ItemTypeEnum type) {
    return type == WoodGrinderStopper;
}

bool IsDependency(ItemTypeEnum type, ItemTypeEnum& owner) {
    owner = IsDependency(type) ? WoodGrinder : Empty;
    return IsDependency(type);
}

bool TryGetDependencies(ItemTypeEnum type, std::vector<ItemTypeEnum>& dependencies) {
    dependencies.clear();
    if (type == WoodGrinder) {
        dependencies.push_back(WoodGrinderStopper);
    }
    return !dependencies.empty();
}

bool IsDependency(OverlayTypeEnum) {
    return false;
}

bool IsDependency(OverlayTypeEnum, OverlayTypeEnum& owner) {
    owner = OverlayTypeEnum::Empty;
    return false;
}

bool TryGetDependencies(OverlayTypeEnum, std::vector<OverlayTypeEnum>& dependencies) {
    dependencies.clear();
    return false;
}

bool OccupiesAdjacentCells(ItemTypeEnum type) {
    return IsOneOf(type, {Cupboard, DecorBall, IceSculpture, Safe, ZapBomb});
}

std::vector<Vector2Int> GetOccupiedCellCoordinates(ItemTypeEnum type, int x, int y) {
    if (!OccupiesAdjacentCells(type)) {
        return {};
    }
    // For (2, 3) these are (3, 3), (2, 4) and (3, 4). They are not checked against the edge of the
    // board.
    return {{x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
}

}  // namespace GameplayEnums::Cells::TypeEnumUtilities
