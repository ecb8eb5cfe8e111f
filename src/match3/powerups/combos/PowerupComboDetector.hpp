#pragma once

#include "match3/engine/grid/GridCell.hpp"

class PowerupCombo;

/// Decides which of the ten combos a swap makes.
namespace PowerupComboDetector {

/// Null unless both cells hold powerups. Ask before the items have moved.
std::shared_ptr<PowerupCombo> GetCombo(Match3::GridCell& cellA, Match3::GridCell& cellB);

bool MatchesType(const IGridItem& itemA, const IGridItem& itemB, ItemTypeEnum type);
/// In either order.
bool MatchesTypes(const IGridItem& itemA, const IGridItem& itemB, ItemTypeEnum typeA, ItemTypeEnum typeB);
/// The cell whose item the swap takes to the upper or left of the two.
Match3::GridCell& GetPostSwapFirstGridCell(Match3::GridCell& cellA, Match3::GridCell& cellB);

}  // namespace PowerupComboDetector
