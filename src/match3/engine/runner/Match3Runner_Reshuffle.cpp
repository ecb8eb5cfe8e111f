// Getting a board going again that has no swap left.

#include "framework/routines/OverTime.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

namespace {

// Detects a stuck board and rearranges it, either at once with fresh dots or as an animated
// reshuffle of the pieces already there. Both ways go through RetryWhileStuck, which changes the
// board, refreshes possibleSwaps and tests again, up to a fixed number of tries. The reshuffle
// settles the final arrangement first and only then moves the pieces on screen, with
// isRegenerating_ set throughout.
constexpr int kMaxTries = 100;
/// No arrangement of fewer pieces is worth the trouble.
constexpr int kFewestPiecesToShuffle = 4;

}  // namespace

bool Match3Runner::ShouldRegenerateGrid() const {
    const auto canBeTapped = [](const auto& cell) {
        return !cell->HasOverlay() && TypeEnumUtilities::IsPowerup(cell->ItemType());
    };
    return possibleSwaps.empty() && std::ranges::none_of(Grid().Cells(), canBeTapped) &&
           Lists::Count(GetCellsForHelperPowerup()) >= kFewestPiecesToShuffle;
}

void Match3Runner::CheckRegeneration(bool animate) {
    if (regeneratesWhenStuck && ShouldRegenerateGrid()) {
        RegenerateGrid(animate);
    }
}

void Match3Runner::RegenerateGrid(bool animate) {
    Log::Info("Regenerating grid... animate: {}", animate ? "True" : "False");
    const CellList cells = GetCellsForHelperPowerup();
    if (animate) {
        StartRoutine(Reshuffle(cells));
        return;
    }
    if (!RetryWhileStuck([&] { RespawnDots(cells); })) {
        Log::Error("Failed to regenerate grid after {} tries!", kMaxTries);
    }
    GridRegenerated.Raise();
}

/// False when the board is stuck after all tries.
bool Match3Runner::RetryWhileStuck(const Action& rearrange) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        rearrange();
        // ShouldRegenerateGrid reads possibleSwaps, so without this refresh it would judge the
        // board as it was before the change.
        UpdatePossibleSwaps();
        if (!ShouldRegenerateGrid()) {
            return true;
        }
    }
    return false;
}

Routine Match3Runner::Reshuffle(CellList cells) {
    isRegenerating_ = true;
    GridRegenerating.Raise();
    std::vector<Ref<IGridItem>> items;
    for (const auto& cell : cells) {
        items.emplace_back(cell->Item());
    }

    CellList destinations = cells;
    const bool isUnstuck = RetryWhileStuck([&] {
        Random::Shuffle(destinations);
        for (const auto& cell : cells) {
            // All the cells are emptied before any is filled, or SetItem would push out a piece
            // that has not been moved yet.
            cell->UnsetItem();
        }
        for (size_t i = 0; i < items.size(); ++i) {
            destinations[i]->SetItem(*items[i]);
        }
    });

    const auto placeItems = [&](float share) {
        for (size_t i = 0; i < items.size(); ++i) {
            // The piece at index i came from cells[i] and now belongs to destinations[i], so the
            // three lists must keep their order from here on.
            items[i]->Object().SetPosition(Math::Lerp(cells[i]->Position(), destinations[i]->Position(), share));
        }
    };
    if (isUnstuck) {
        co_await OverTime(regenerationMoveDuration,
                          [&](float progress) { placeItems(regenerationMoveCurve.Evaluate(progress)); });
    } else {
        // RespawnDots leaves help pieces alone, so they have to be put at their shuffled cells
        // here.
        placeItems(1);
        RespawnDots(cells);
        UpdatePossibleSwaps();
    }

    for (const auto& cell : cells) {
        // The new arrangement can hold finished lines, so each cell that took part is checked.
        TryAddCheckForMatchesGridCell(*cell);
    }
    isRegenerating_ = false;
    GridRegenerated.Raise();
}

/// Help pieces stay, for a goal counts on every one of them.
void Match3Runner::RespawnDots(const CellList& cells) {
    for (const auto& cell : cells) {
        if (dynamic_cast<HelpDot*>(cell->Item())) {
            continue;
        }
        const Vector2Int place = cell->Coordinates();
        const ColorMask color = GetRandomColorForCell_Generation(place.x, place.y, 0, Level().disallowedColors);
        Dot& dot = DotTemplate().Create(color, cell->Position(), GridItemParent().Rotation(), GridItemParent());
        cell->SetItem(dot)->Object().SetActive(false);
    }
}
