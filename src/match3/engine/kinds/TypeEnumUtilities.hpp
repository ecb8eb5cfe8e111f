#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"
#include "platform/core/Math.hpp"

#include <vector>

struct LevelData;

/// What each kind of content is, and which fields of its level data it uses. Lists handed in are overwritten.
namespace GameplayEnums::Cells::TypeEnumUtilities {

bool UsesBiDirection(ItemTypeEnum type);
bool UsesQuadDirection(ItemTypeEnum type);
bool UsesId(OverlayTypeEnum type);

bool UsesColor(ItemTypeEnum type);
bool UsesColor(OverlayTypeEnum type);
/// These also list the colours that a designer may give the kind in this level.
bool UsesColor(ItemTypeEnum type, const LevelData& level, std::vector<Match3::ColorMask>& colors);
bool UsesColor(OverlayTypeEnum type, const LevelData& level, std::vector<Match3::ColorMask>& colors);

/// These also list the counts that a designer may give the kind; a curtain takes any.
bool UsesCount(ItemTypeEnum type, std::vector<int>& counts);
bool UsesCount(UnderlayTypeEnum type, std::vector<int>& counts);
bool UsesCount(OverlayTypeEnum type, std::vector<int>& counts);

bool IsBaseItem(ItemTypeEnum type);
bool IsPowerup(ItemTypeEnum type);

/// Common items let a hit through to the floor layer beneath them.
bool IsCommon(ItemTypeEnum type);
bool IsCommon(UnderlayTypeEnum type);
bool IsCommon(OverlayTypeEnum type);

/// Block kinds stay where they are: they neither fall nor swap, and nothing falls through them.
bool IsBlock(ItemTypeEnum type);
bool IsBlock(OverlayTypeEnum type);
bool IsObstacle(ItemTypeEnum type);

/// A dependency is a marker that belongs to another kind, as the stopper does to the wood grinder.
bool IsDependency(ItemTypeEnum type);
bool IsDependency(ItemTypeEnum type, ItemTypeEnum& owner);
bool TryGetDependencies(ItemTypeEnum type, std::vector<ItemTypeEnum>& dependencies);
bool IsDependency(OverlayTypeEnum type);
bool IsDependency(OverlayTypeEnum type, OverlayTypeEnum& owner);
bool TryGetDependencies(OverlayTypeEnum type, std::vector<OverlayTypeEnum>& dependencies);

/// Whether the kind covers two by two cells.
bool OccupiesAdjacentCells(ItemTypeEnum type);
/// The other cells of such an item whose top left cell is (x, y): right, below, diagonal. Empty for other kinds.
std::vector<Vector2Int> GetOccupiedCellCoordinates(ItemTypeEnum type, int x, int y);

}  // namespace GameplayEnums::Cells::TypeEnumUtilities

namespace TypeEnumUtilities = GameplayEnums::Cells::TypeEnumUtilities;
