/*
 * Keeps the streak in the save store under two keys, one for the stage reached and one that marks
 * a level in play, while the stages themselves come from the asset. The mark is set when a level
 * starts and cleared by a win or a loss, so CheckPendingResult has to run before the next start,
 * or it would take the new level for an abandoned one.
 */
#include "match3/engine/magic-book/MagicBookData.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace {

constexpr const char* kStageKey = "MagicBookCurrentStageIndex";
constexpr const char* kPendingKey = "MagicBookIsPendingResult";

}  // namespace

void MagicBookData::HandleLoaded() {
    for (Stage& stage : stages) {
        std::ranges::replace_if(stage.powerups, std::not_fn(TypeEnumUtilities::IsPowerup), ItemTypeEnum::FlyingClearer);
    }
}

bool MagicBookData::IsUnlocked() const {
    return PlayMatch3HolderScriptable::Instance().GetLevelNum() >= requiredLevel;
}

int MagicBookData::CurrentStageIndex() const {
    return SaveStore().GetInt(kStageKey, -1);
}

void MagicBookData::SetCurrentStageIndex(int index) {
    SaveStore().SetInt(kStageKey, index);
}

const MagicBookData::Stage* MagicBookData::CurrentStage() const {
    // The saved index can exceed a list that has become shorter: 4 with three stages gives stage
    // 2. Without stages the result is -1, hence null.
    const int index = std::min(CurrentStageIndex(), stageCount() - 1);
    return index < 0 ? nullptr : &stages[index];
}

void MagicBookData::RecordWin() {
    SetIsPendingResult(false);
    // With three stages the index climbs from -1 to 0, 1 and 2, and further wins leave it at 2.
    if (IsUnlocked() && CurrentStageIndex() < stageCount() - 1) {
        SetCurrentStageIndex(CurrentStageIndex() + 1);
    }
}

void MagicBookData::RecordLoss() {
    SetIsPendingResult(false);
    if (IsUnlocked()) {
        // Without the key CurrentStageIndex falls back to -1, the closed book.
        SaveStore().DeleteKey(kStageKey);
    }
}

bool MagicBookData::IsPendingResult() {
    return SaveStore().GetBool(kPendingKey);
}

void MagicBookData::SetIsPendingResult(bool isPending) {
    if (isPending) {
        SaveStore().SetBool(kPendingKey, true);
    } else {
        SaveStore().DeleteKey(kPendingKey);
    }
}

void MagicBookData::CheckPendingResult() {
    if (IsPendingResult()) {
        // Being static, this has no required level to compare with and closes the book without
        // RecordLoss's unlock test.
        SaveStore().DeleteKey(kStageKey);
        SetIsPendingResult(false);
    }
}
