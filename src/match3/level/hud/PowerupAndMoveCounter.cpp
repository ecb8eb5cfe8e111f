/*
 * Counts the moves and powerups of an attempt and saves them per level when it is won.
 * HandleStarted first reports the figures of the last win, then listens to the runner. Winning
 * fixes the move count and Win, which must come after it, stores both numbers.
 */
#include "match3/level/hud/PowerupAndMoveCounter.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Text.hpp"

namespace {

// Stands for a level with no saved win; 0 would not do, as a win without powerups saves 0.
constexpr int kNeverWon = -1;

void Report(const std::string& line, const Ref<Text>& text) {
    Log::Info("{}", line);
    if (text) {
        text->text = line;
    }
}

}  // namespace

void PowerupAndMoveCounter::HandleStarted() {
    // Must be set before the keys are built, because they contain it: level 12 uses
    // "lastMoveCount_12".
    levelNumber = PlayMatch3HolderScriptable::Instance().GetLevelNum();
    const int lastMoves = SaveStore().GetInt(LastMoveCountKey(), kNeverWon);
    const int lastPowerups = SaveStore().GetInt(LastPowerupCountKey(), kNeverWon);
    Report(fmt::format("Lvl.{} prev. moves: {}, powerups: {}", levelNumber, lastMoves, lastPowerups), lastText);
    if (levelNumberText) {
        levelNumberText->text = fmt::format("Level {}", levelNumber);
    }

    runner = Scenes::Find<Match3Runner>();
    runner->StartPowerupApplied.Add(*this, &PowerupAndMoveCounter::CountPowerup);
    runner->MagicBookPowerupApplied.Add(*this, &PowerupAndMoveCounter::CountPowerup);
    runner->PowerupCreatedFromMerge.Add(*this, &PowerupAndMoveCounter::CountPowerup);
    runner->Winning.Add(*this, &PowerupAndMoveCounter::OnWinning);
    runner->Win.Add(*this, &PowerupAndMoveCounter::OnWin);
    // Powerups already on the board at this point are counted here, as the events tell only of
    // later ones.
    for (const auto& cell : runner->Grid().Cells()) {
        if (TypeEnumUtilities::IsPowerup(cell->ItemType())) {
            CountPowerup();
        }
    }
}

std::string PowerupAndMoveCounter::LastMoveCountKey() const {
    return fmt::format("lastMoveCount_{}", levelNumber);
}

std::string PowerupAndMoveCounter::LastPowerupCountKey() const {
    return fmt::format("lastPowerupCount_{}", levelNumber);
}

/// Now, because the finish bonus spends the moves that are left.
void PowerupAndMoveCounter::OnWinning() {
    // With a limit of 25 and 4 moves left, this gives 21.
    usedLimitCount = runner->loadedLevel->levelData.limit - runner->CurrentLimit();
}

void PowerupAndMoveCounter::OnWin() {
    SaveStore().SetInt(LastMoveCountKey(), usedLimitCount);
    // The powerup count is read now, so it includes those reported between Winning and Win. Each
    // win overwrites the last one, better or not.
    SaveStore().SetInt(LastPowerupCountKey(), createdPowerupCount);
    Report(fmt::format("Lvl.{} moves: {}, powerups: {}", levelNumber, usedLimitCount, createdPowerupCount), text);
}
