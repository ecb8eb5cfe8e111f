// Building a level's board.

#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"

namespace {

int Distance(const Match3::GridCell& a, const Match3::GridCell& b) {
    const Vector2Int offset = glm::abs(a.Coordinates() - b.Coordinates());
    return offset.x + offset.y;
}

}  // namespace

// The order matters. Cells get their handlers and spawners first, then masks and contents are made
// from them, and matches and swaps are looked at only when the board is full.
void Match3Runner::GenerateAndRun(ScriptableLevelData& level) {
    ApplyingPowerupManager::Initialize();
    loadedLevel = level;
    if (difficultyCalculator) {
        difficultyCalculator->ApplyMatch3RunnerFactors(*this);
    }
    randomDotColorLeniencyProvider = Object().Find<RandomDotColorLeniencyProvider>();

    Grid().CreateCells(Level().gridData);
    // Done for the whole grid before anything is created, because MaskHolesInColumn and
    // GetDisallowedColors look up the spawners of other cells, and the item handlers have to hear
    // of the first items too.
    for (const auto& cell : Grid().Cells()) {
        SetUpCell(*cell);
    }
    for (int x = 0; x < Grid().Width(); ++x) {
        MaskHolesInColumn(x);
    }
    CreateContents();
    for (const auto& cell : Grid().Cells()) {
        TryAddCheckForMatchesGridCell(*cell);
    }
    GridContentsCreated.Raise();

    SetCurrentLimit(Level().limit);
    UpdatePossibleSwaps();
    CheckRegeneration(/*animate=*/false);
    HighlightRandomMatch();
    InitializeTargets();
    CheckStartAndMagicBookPowerups();
    // Set ahead of the event, so that its listeners already find the flag raised.
    hasGeneratedGrid_ = true;
    GridGenerated.Raise();
}

const CellData& Match3Runner::DataOf(const GridCell& cell) const {
    return Level().gridData.Item(cell.Coordinates().x, cell.Coordinates().y);
}

void Match3Runner::SetUpCell(GridCell& cell) {
    // An index outside the level's list means that the cell has no spawner. The cell gets its own
    // copy of the data, so SpawnFromRule can count entries down without changing the level's.
    if (const int index = DataOf(cell).spawnerIndex; Lists::HasIndex(Level().spawnerDatas, index)) {
        spawnerDatas[cell] = Level().spawnerDatas[index];
    }
    cell.ItemSet.Add(*this, &Match3Runner::OnItemSet);
    cell.ItemUnset.Add(*this, &Match3Runner::OnItemUnset);
    cell.OverlayUnset.Add(*this, &Match3Runner::OnOverlayUnset);
}

// Covers the holes between a column's first and last cell. With cells at rows 1, 2 and 5, top
// becomes 1 and bottom 5, and rows 3 and 4 are looked at. A column without cells ends with top
// equal to bottom, so the loop below never reads its missing top cell.
void Match3Runner::MaskHolesInColumn(int x) {
    const GridColumn& column = *Grid().Column(x);
    int top = 0;
    int bottom = column.Height() - 1;
    while (top < bottom && !column[top]) {
        ++top;
    }
    while (top < bottom && !column[bottom]) {
        --bottom;
    }

    for (int y = top + 1; y < bottom; ++y) {
        // A hole directly above a spawner stays unmasked. Row y + 1 is in range because y stops
        // short of bottom.
        if (!column[y] && !CellHasSpawnerData(column[y + 1])) {
            SceneObject& mask = Instantiate(*gridCellMaskTemplate, column[top]->Object().Parent());
            mask.SetPosition(Grid().GetPosition(x, y));
            mask.SetRotation(column[top]->Object().Rotation());
        }
    }
}

void Match3Runner::CreateContents() {
    // Pieces of no fixed colour come last, so that they can keep clear of all the others.
    CellList randomDots;
    CellList fixedDots;
    for (const auto& cell : Grid().Cells()) {
        CreateLayers(*cell);
        const ItemData& item = DataOf(*cell).itemData;
        // Zero or less stands for no fixed colour. The cell already has its layers, so just its
        // item is put off.
        if (item.type == ItemTypeEnum::Dot && item.color <= 0) {
            randomDots.push_back(cell);
            continue;
        }
        if (item.type == ItemTypeEnum::Dot) {
            fixedDots.push_back(cell);
        }
        CreateItem(*cell, GetDisallowedColors(*cell), /*isGeneration=*/true);
    }

    // CreateDotsAroundFixedOnes takes the nearest fixed dot of each cell and therefore needs at
    // least one. Without any, the random dots go through the generation colour picker instead.
    if (!fixedDots.empty()) {
        CreateDotsAroundFixedOnes(randomDots, fixedDots);
        return;
    }
    for (const auto& cell : randomDots) {
        CreateItem(*cell, GetDisallowedColors(*cell), /*isGeneration=*/true);
    }
}

void Match3Runner::CreateLayers(GridCell& cell) {
    const GridContentProviderBase& provider = GridContentProvider();
    const CellData& data = DataOf(cell);
    const Quaternion rotation = GridItemParent().Rotation();

    auto* underlay = provider.TryCreateUnderlay(data.underlayData, cell.Position(), rotation, GridUnderlayParent());
    if (underlay && !cell.TrySetUnderlay(*underlay)) {
        Log::Error("Failed to set underlay to grid cell!");
    }

    auto* overlay = provider.TryCreateOverlay(data.overlayData, cell.Position(), rotation, GridOverlayParent());
    if (overlay && !cell.TrySetOverlay(*overlay)) {
        // The curtain of a rectangle's first cell covers all of it, which leaves those of the other cells spare.
        if (overlay->Type() == OverlayTypeEnum::Curtain) {
            // It is hidden, not destroyed, and stays under the overlay parent.
            overlay->Object().SetActive(false);
        } else {
            Log::Error("Failed to set overlay to grid cell!");
        }
    }
}

// The flag is also passed as the gravity prediction, but TrySpawnItem reads that just when
// isGeneration is false, so colours picked from here are made without prediction. A cell whose
// item cannot be created joins the empty cells, for gravity to fill.
void Match3Runner::CreateItem(GridCell& cell, const ColorList& disallowedColors, bool isGeneration) {
    const Vector2Int place = cell.Coordinates();
    IGridItem* item = TrySpawnItem(DataOf(cell).itemData, cell.Position(), GridItemParent().Rotation(), place.x,
                                   place.y, isGeneration, disallowedColors, /*gravityPrediction=*/isGeneration);
    if (item) {
        cell.SetItem(*item);
    } else {
        TryAddEmptyGridCell(cell);
    }
}

/// Works outwards from the pieces that the designer placed, and keeps their neighbours off their colours.
void Match3Runner::CreateDotsAroundFixedOnes(const CellList& randomDots, const CellList& fixedDots) {
    // Here `cell` is the cell still to be filled, and `color` belongs to the fixed dot nearest to
    // it.
    struct NearestFixedDot {
        GridCell* cell;
        ColorMask color;
    };

    // Sorted by distance, and cells at the same distance keep the order in which they were
    // inserted.
    std::multimap<int, NearestFixedDot> byDistance;
    for (const auto& cell : randomDots) {
        // Among equally near dots the first in grid order wins, and its colour alone is
        // remembered.
        const auto& nearest =
            *std::ranges::min_element(fixedDots, {}, [&](const auto& fixed) { return Distance(*cell, *fixed); });
        byDistance.insert({Distance(*cell, *nearest), {cell.Get(), DataOf(*nearest).itemData.color}});
    }

    for (const auto& [distance, dot] : byDistance) {
        ColorList disallowedColors = GetDisallowedColors(*dot.cell);
        // Distance counts steps along rows and columns, so 1 means a shared edge. A diagonal
        // neighbour is 1 + 1 = 2 away and may take the same colour.
        if (distance == 1) {
            disallowedColors.push_back(dot.color);
        }
        CreateItem(*dot.cell, disallowedColors, /*isGeneration=*/false);
    }
}

/// The level's, and those of the spawner that feeds this cell.
Match3Runner::ColorList Match3Runner::GetDisallowedColors(const GridCell& cell) const {
    // A copy, to which callers may add. Colours named by both the level and the spawner appear
    // twice.
    ColorList colors = Level().disallowedColors;
    // Starts at the cell itself and climbs to row 0, stopping at the first spawner. For a cell in
    // row 5 with spawners in rows 1 and 3, those of row 3 count.
    for (int y = cell.Coordinates().y; y >= 0; --y) {
        if (const GridCell* above = Grid().Item(cell.Coordinates().x, y); CellHasSpawnerData(above)) {
            std::ranges::copy(spawnerDatas.at(above).disallowedColors, std::back_inserter(colors));
            break;
        }
    }
    return colors;
}
