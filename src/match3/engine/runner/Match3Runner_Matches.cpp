// Finding matches and playing them.

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "match3/powerups/PowerupMatchSortingGroup.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

using namespace Gameplay;

namespace {

// Turns cells waiting to be checked into matches and plays each match to its end. Cells wait in
// cellsToCheckForMatches until their delay has run out; Update_CheckForMatches then detects the
// best shape, and AddMatch stores it in currentMatches and marks its cells in matchingGridCells.
// Update_Match moves each match on by its state: the first step chooses between merging into a
// powerup and clearing the pieces, and later steps go by the time since startTime. A match leaves
// through RemoveMatch, whether it finished or broke.
void LogMatch(std::string_view what, const Match& match) {
    if (Log::IsOn()) {
        std::string cells;
        for (const auto& cell : match.cells) {
            cells += fmt::format("{}", *cell);
        }
        Log::Info("{}: {}", what, cells);
    }
}

// Shape is judged before length, so a T or L of five or more cells gives an AreaClearer and never
// reaches the ColorClearer test. An empty result means that the pieces are cleared without a
// merge.
std::optional<ItemData> PowerupMadeBy(const Match& match) {
    // Only the first cell is examined, so the match must not be empty. A HelpDot there rules out a
    // powerup whatever the shape or length.
    if (dynamic_cast<HelpDot*>(match.cells.front()->Item())) {
        return std::nullopt;
    }
    if (match.type == MatchTypeEnum::Square) {
        return ItemData{.type = ItemTypeEnum::FlyingClearer};
    }
    if (match.type == MatchTypeEnum::TShaped || match.type == MatchTypeEnum::LShaped) {
        return ItemData{.type = ItemTypeEnum::AreaClearer};
    }
    if (match.Size() >= Match::kColorClearerLength) {
        return ItemData{.type = ItemTypeEnum::ColorClearer};
    }
    if (match.Size() == Match::kLineClearerLength) {
        const bool isRow = match.type == MatchTypeEnum::Horizontal;
        // The direction is set at right angles to the match: a row gets Vertical, a column gets
        // Horizontal.
        return ItemData{.type = ItemTypeEnum::LineClearer,
                        .biDirection = isRow ? BiDirectionEnum::Vertical : BiDirectionEnum::Horizontal};
    }
    return std::nullopt;
}

bool HasAllItems(const Match& match) {
    return std::ranges::all_of(match.cells, [](const auto& cell) { return cell->HasItem(); });
}

void PlayMatchEffects() {
    Fx::Play(FxManager::Provider().matchAudio);
    Fx::Vibrate(FxManager::Provider().matchVibration);
}

}  // namespace

void Match3Runner::TryAddCheckForMatchesGridCell(GridCell& cell, float delay) {
    Log::Info("Trying to add cell to check for matches @ {}", cell);
    if (IsCellGenerallyUsableForMatch(cell)) {
        Log::Info("Adding cell to check for matches @ {}", cell);
        cellsToCheckForMatches.emplace_back(cell);
        cellToCheckForMatchDelay[cell] = delay;
    }
}

bool Match3Runner::Update_CheckForMatches() {
    bool hasChanged = false;
    // The list is emptied first, so cells pushed back below wait for the next call instead of
    // being visited again in this one.
    for (const auto& cell : std::exchange(cellsToCheckForMatches, {})) {
        if (!IsCellGenerallyUsableForMatch(*cell)) {
            continue;
        }
        float& delay = cellToCheckForMatchDelay[cell];
        delay -= Time::Delta();
        // The delay keeps running down while the cell is not currently usable, so the check comes
        // in the first pass where both conditions hold. With a delay of 0.05 and frames of 0.02
        // the rest goes 0.03, 0.01, -0.01, and the third pass may check it.
        if (delay > 0 || !IsCellCurrentlyUsableForMatch(*cell)) {
            cellsToCheckForMatches.push_back(cell);
            continue;
        }
        Log::Info("Checking GridCell @ {} for matches", *cell);
        if (auto match = DetectBestMatch(*cell)) {
            AddMatch(std::move(*match));
            hasChanged = true;
        }
    }
    return hasChanged;
}

/// A line of five comes before a crossing, that before a line of four, that before a square, that before a line of
/// three.
std::optional<Match> Match3Runner::DetectBestMatch(const GridCell& cell) const {
    const auto detect = [&](const MatchDetector& detector) {
        return detector.DetectMatch(Grid(), cell.Coordinates().x, cell.Coordinates().y, isUsableForMatch_);
    };
    const auto row = detect(horizontalMatchDetector);
    const auto column = detect(verticalMatchDetector);
    const auto lineOfAtLeast = [&](int length) {
        // The row wins when both are long enough. With a row of 3 and a column of 4, a length of 4
        // skips the row and returns the column.
        return row && row->Size() >= length ? row : column && column->Size() >= length ? column : std::nullopt;
    };

    auto match = lineOfAtLeast(Match::kColorClearerLength);
    match = match ? match : detect(tShapedMatchDetector);
    match = match ? match : detect(lShapedMatchDetector);
    match = match ? match : lineOfAtLeast(Match::kLineClearerLength);
    match = match ? match : detect(squareMatchDetector);
    return match ? match : row ? row : column;
}

void Match3Runner::AddMatch(Match match) {
    // Sorting by x and then y fixes the order in which pieces are later cleared or merged, since
    // matchedCount indexes into cells. (2,1), (1,3), (1,2) becomes (1,2), (1,3), (2,1).
    std::ranges::sort(match.cells, {},
                      [](const auto& cell) { return std::pair(cell->Coordinates().x, cell->Coordinates().y); });
    LogMatch("Adding match", match);
    for (const auto& cell : match.cells) {
        matchingGridCells.Add(*cell);
        // A wobble still running would go on setting the position and scale that the match is
        // about to animate itself.
        EndWobble(cell->Item());
    }
    currentMatches.push_back(std::make_shared<Match>(std::move(match)));
}

bool Match3Runner::Update_Match() {
    bool hasChanged = false;
    // Works on a copy because RemoveMatch erases from currentMatches during the loop. The copied
    // shared pointers also keep a removed match alive, which CleanUpBrokenMatch needs, as it reads
    // the cells after the removal.
    for (const auto& match : std::vector(currentMatches)) {
        const MatchProgress progress = AdvanceMatch(*match);
        if (progress == MatchProgress::Broken) {
            CleanUpBrokenMatch(*match);
        }
        hasChanged |= progress != MatchProgress::Playing;
    }
    return hasChanged;
}

Match3Runner::MatchProgress Match3Runner::AdvanceMatch(Match& match) {
    switch (match.state) {
        case MatchStateEnum::None:
            return BeginMatch(match);
        case MatchStateEnum::MatchingForTarget:
            return AdvanceMatchForTarget(match);
        case MatchStateEnum::MatchingNotTarget:
            return AdvanceMatchNotTarget(match);
        case MatchStateEnum::Merging:
            return AdvanceMerge(match);
    }
    return MatchProgress::Broken;
}

Match3Runner::MatchProgress Match3Runner::BeginMatch(Match& match) {
    match.PowerupCell = ChoosePowerupCell(match);
    // CreatePowerup doubles as the flag for merging: it is set only when the match makes a
    // powerup, and the test below picks the path from that.
    if (const auto powerup = PowerupMadeBy(match)) {
        match.CreatePowerup = std::bind_front(&Match3Runner::CreatePowerup, this, *powerup);
    }

    match.InvokeMatching();
    for (const auto& cell : match.cells) {
        cell->InvokeMatching();
    }

    if (match.CreatePowerup) {
        LogMatch("Merging", match);
        match.state = MatchStateEnum::Merging;
        if (powerupMatchSortingGroupTemplate) {
            powerupMatchSortingGroupTemplate->Create(match);
        }
        return MatchProgress::Playing;
    }

    LogMatch("Matching", match);
    const Dot* dot = match.cells.front()->ItemAsDot();
    if (!dot) {
        return MatchProgress::Broken;
    }
    const bool isForTarget = LevelTarget_Dot::IsColorGroupPendingTarget(dot->ColorGroup());
    match.state = isForTarget ? MatchStateEnum::MatchingForTarget : MatchStateEnum::MatchingNotTarget;
    return MatchProgress::Playing;
}

/// Where the player swapped, if that is in the match.
Match3::GridCell& Match3Runner::ChoosePowerupCell(const Match& match) const {
    // cellA is tried before cellB, so it wins if the match holds both. When neither is in the
    // match, a random cell of it is taken.
    for (const auto& swapped : {lastValidSwap_.cellA, lastValidSwap_.cellB}) {
        if (Lists::Contains(match.cells, swapped)) {
            return *swapped;
        }
    }
    return *Random::Pick(match.cells);
}

Match3Runner::MatchProgress Match3Runner::AdvanceMatchForTarget(Match& match) {
    const float elapsed = Time::Now() - match.startTime;
    // The first piece is due at once and one more after each interval: with an interval of 0.5 and
    // 1.2 elapsed, 2.4 is rounded down to 2 and three pieces are due. An interval of zero or less
    // makes all of them due together and avoids the division.
    const int due = matchForTargetInterval > 0 ? Math::FloorToInt(elapsed / matchForTargetInterval) + 1 : match.Size();
    for (; match.matchedCount < std::min(due, match.Size()); ++match.matchedCount) {
        // An emptied cell is passed over but still counted, so a lost piece does not break this
        // kind of match.
        if (GridCell& cell = *match.cells[match.matchedCount]; cell.HasItem()) {
            cell.Match();
            TryAddEmptyGridCell(cell);
        }
    }
    if (due < match.Size()) {
        return MatchProgress::Playing;
    }
    LogMatch("Matched", match);
    RemoveMatch(match);
    PlayMatchEffects();
    return MatchProgress::Over;
}

Match3Runner::MatchProgress Match3Runner::AdvanceMatchNotTarget(Match& match) {
    if (!HasAllItems(match)) {
        return MatchProgress::Broken;
    }
    const float progress = Math::Progress(Time::Now() - match.startTime, matchDuration);
    if (progress < 1) {
        for (const auto& cell : match.cells) {
            cell->Item()->Object().SetLocalScale(matchCurve.Evaluate(progress));
        }
        return MatchProgress::Playing;
    }

    LogMatch("Matched", match);
    for (const auto& cell : match.cells) {
        // All cells held items at the top of this call, so a gap here means that matching an
        // earlier cell emptied a later one.
        if (!cell->HasItem()) {
            return MatchProgress::Broken;
        }
        cell->Item()->Object().SetLocalScale(1);
        cell->Match();
        TryAddEmptyGridCell(*cell);
    }
    RemoveMatch(match);
    PlayMatchEffects();
    return MatchProgress::Over;
}

Match3Runner::MatchProgress Match3Runner::AdvanceMerge(Match& match) {
    const float progress = Math::Progress(Time::Now() - match.startTime, mergeDuration);
    const Vector3 target = match.PowerupCell->Position();
    for (const auto& cell : match.cells) {
        if (cell->HasItem()) {
            cell->Item()->Object().SetPosition(Math::Lerp(cell->Position(), target, mergeCurve.Evaluate(progress)));
        }
    }
    // Pieces merge one after another as time passes: with 4 cells and a progress of 0.6, 2.4 is
    // rounded down and the first two have merged. All four are due at 1, just before CompleteMerge
    // runs.
    const int due = Math::FloorToInt(progress * static_cast<float>(match.Size()));
    for (; match.matchedCount < due; ++match.matchedCount) {
        match.cells[match.matchedCount]->Merge(target);
    }
    return progress < 1 ? MatchProgress::Playing : CompleteMerge(match);
}

Match3Runner::MatchProgress Match3Runner::CompleteMerge(Match& match) {
    LogMatch("Merged", match);
    const Dot* firstDot = match.cells.front()->ItemAsDot();
    // Checked before the powerup is made, so a match that lost a piece leaves no stray powerup
    // behind.
    if (!firstDot || !HasAllItems(match)) {
        return MatchProgress::Broken;
    }
    const ColorMask color = firstDot->ColorGroup();
    const Vector3 position = match.PowerupCell->Position();
    IPowerupItem* powerup = match.CreatePowerup(position, GridItemParent().Rotation(), GridItemParent());
    if (!powerup) {
        return MatchProgress::Broken;
    }
    powerup->OnCreatedFromMatch();

    for (const auto& cell : match.cells) {
        // SetItem hands back the piece it displaces and UnsetItem the one it removes, so either
        // way the old piece is hidden while the powerup keeps its cell.
        IGridItem* piece = cell == match.PowerupCell ? cell->SetItem(*powerup) : cell->UnsetItem();
        piece->Object().SetActive(false);
        matchingGridCells.Remove(*cell);
    }
    Fx::SpawnOn(FxManager::Provider().mergeParticleTemplate, powerup->Object());
    LowerColorFactorValueOffset(colorFactorValueDecreaseOnPowerup);
    PowerupCreatedFromMerge.Raise(position, color, match.Size());
    RemoveMatch(match);
    return MatchProgress::Over;
}

void Match3Runner::RemoveMatch(const Match& match) {
    for (const auto& cell : match.cells) {
        matchingGridCells.Remove(*cell);
    }
    // Matches are told apart by address, so the argument must be the very object held in
    // currentMatches; a copy would leave the entry in the list.
    std::erase_if(currentMatches, [&](const auto& other) { return other.get() == &match; });
}

/// Clears what is left of a match that has lost a piece or cannot make its powerup, so that play can go on.
void Match3Runner::CleanUpBrokenMatch(const Match& match) {
    Failures::Report(fmt::format("The match at {} lost a piece or could not make its powerup", *match.cells.front()));
    RemoveMatch(match);
    std::string remains;
    for (const auto& cell : match.cells) {
        IGridItem* item = cell->UnsetItem();
        remains += fmt::format("{}: {}", *cell, item ? ToString(item->Type()) : "");
        if (item) {
            item->Object().SetActive(false);
        }
    }
    Log::Error("Match caused NullReferenceException during update, cleaning up: {}", remains);
}
