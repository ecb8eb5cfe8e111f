/*
 * Turns two swapped cells into the combo that will play out on them. `GetCombo` makes sure that
 * both cells are filled, `ChooseCombo` picks the class by the two item types, and `GetCombo` then
 * hands the cells to the new combo. All of it reads the items in their places from before the
 * swap, so the layout after the swap is worked out from coordinates.
 */
#include "match3/powerups/combos/PowerupComboDetector.hpp"

#include "match3/powerups/LineClearer.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "match3/powerups/combos/PowerupCombo_FlyingFlying.hpp"
#include "match3/powerups/combos/PowerupCombo_FlyingOther.hpp"
#include "match3/powerups/combos/SweepingCombos.hpp"

namespace PowerupComboDetector {
namespace {

constexpr auto kColor = ItemTypeEnum::ColorClearer;
constexpr auto kLine = ItemTypeEnum::LineClearer;
constexpr auto kArea = ItemTypeEnum::AreaClearer;
constexpr auto kFlying = ItemTypeEnum::FlyingClearer;

// Runs before the types are matched, so neither item need be a rocket. The cast then gives null
// and the answer is horizontal, which goes unread, as only the two mixed combos with a rocket that
// need a direction take it.
BiDirectionEnum LineDirection(const IGridItem& itemA, const IGridItem& itemB) {
    const auto* line = dynamic_cast<const LineClearer*>(itemA.Type() == kLine ? &itemA : &itemB);
    return line ? line->BiDirection() : BiDirectionEnum::Horizontal;
}

std::shared_ptr<PowerupCombo> ChooseCombo(Match3::GridCell& cellA, Match3::GridCell& cellB) {
    const IGridItem& a = *cellA.Item();
    const IGridItem& b = *cellB.Item();
    // An orb counts as first if it stood in cell A, but a pinwheel by where the swap will put it.
    const bool isColorFirst = a.Type() == kColor;
    const bool isFlyingFirst = GetPostSwapFirstGridCell(cellA, cellB).ItemType() == kFlying;
    const BiDirectionEnum line = LineDirection(a, b);

    // clang-format off
    if (MatchesType(a, b, kColor))           return std::make_shared<PowerupCombo_ColorColor>();
    if (MatchesType(a, b, kLine))            return std::make_shared<PowerupCombo_LineLine>();
    if (MatchesType(a, b, kArea))            return std::make_shared<PowerupCombo_AreaArea>();
    if (MatchesType(a, b, kFlying))          return std::make_shared<PowerupCombo_FlyingFlying>();
    if (MatchesTypes(a, b, kColor, kLine))   return std::make_shared<PowerupCombo_ColorLine>(isColorFirst, line);
    if (MatchesTypes(a, b, kColor, kArea))   return std::make_shared<PowerupCombo_ColorArea>(isColorFirst);
    if (MatchesTypes(a, b, kColor, kFlying)) return std::make_shared<PowerupCombo_ColorFlying>(isColorFirst);
    if (MatchesTypes(a, b, kFlying, kArea))  return std::make_shared<PowerupCombo_FlyingArea>(isFlyingFirst);
    if (MatchesTypes(a, b, kFlying, kLine))  return std::make_shared<PowerupCombo_FlyingLine>(isFlyingFirst, line);
    if (MatchesTypes(a, b, kLine, kArea))    return std::make_shared<PowerupCombo_LineArea>();
    // clang-format on
    return nullptr;
}

}  // namespace

std::shared_ptr<PowerupCombo> GetCombo(Match3::GridCell& cellA, Match3::GridCell& cellB) {
    // `ChooseCombo` dereferences both items, so an empty cell has to be ruled out first.
    std::shared_ptr<PowerupCombo> combo = cellA.HasItem() && cellB.HasItem() ? ChooseCombo(cellA, cellB) : nullptr;
    if (combo) {
        // No constructor is given the cells, so a combo can't be asked for its direction or
        // applied until both are set.
        combo->cellA = cellA;
        combo->cellB = cellB;
    }
    return combo;
}

bool MatchesType(const IGridItem& itemA, const IGridItem& itemB, ItemTypeEnum type) {
    return itemA.Type() == type && itemB.Type() == type;
}

bool MatchesTypes(const IGridItem& itemA, const IGridItem& itemB, ItemTypeEnum typeA, ItemTypeEnum typeB) {
    return (itemA.Type() == typeA && itemB.Type() == typeB) || (itemA.Type() == typeB && itemB.Type() == typeA);
}

// Meant for neighbours, which differ along one axis only. With A at (2,3) and B at (3,3) the
// answer is B, since its item will end up at x = 2; with the two exchanged it is A.
Match3::GridCell& GetPostSwapFirstGridCell(Match3::GridCell& cellA, Match3::GridCell& cellB) {
    const Vector2Int a = cellA.Coordinates();
    const Vector2Int b = cellB.Coordinates();
    return a.y < b.y || a.x < b.x ? cellB : cellA;
}

}  // namespace PowerupComboDetector
