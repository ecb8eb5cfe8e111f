#pragma once

#include "platform/storage/JsonRecord.hpp"

/// How one level ended. The home scene stores an untouched one when it opens without a level having been played.
struct PlayerLevelResult {
    static constexpr int kMovesNotSet = -1000;

    bool isWin = false;
    int playedLevelNum = 0;
    int moveUsed = kMovesNotSet;
    int moveTotal = kMovesNotSet;
    /// How the adaptive difficulty changed the move limit.
    int changeMoveTotal = 0;
    int boosterUsed = 0;

    /// How many packs of extra moves were used beyond the limit.
    int AddMoveUsed() const {
        constexpr int kMovesPerPack = 5;
        return moveTotal >= 0 && moveUsed > moveTotal ? (moveUsed - moveTotal - 1) / kMovesPerPack + 1 : 0;
    }

    JSON_RECORD(isWin, playedLevelNum, moveUsed, moveTotal, changeMoveTotal, boosterUsed)
};

struct PlayerLevelResults {
    /// Oldest first.
    std::vector<PlayerLevelResult> results;

    JSON_RECORD(results)
};
