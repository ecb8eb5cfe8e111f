/*
 * Counts the starts of each level in a list saved as JSON. Each change loads the whole list, edits
 * that copy and saves it again, and each read loads it afresh. A level that is not in the list has
 * 0 attempts.
 */
#include "services/player/PlayerData_LevelProgress.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Log.hpp"
#include "services/saved/SavedCount.hpp"

#include <algorithm>

namespace {

constexpr std::size_t kMostLevelsKept = 150;

/// Play never counts below zero, so a count there comes from a damaged save, and is taken for none.
int AttemptsOf(const AttemptDataSolo& entry) {
    if (entry.attempts < 0) {
        Log::Error("The attempts saved for level {} are damaged and count as none: {}", entry.levelNum, entry.attempts);
        return 0;
    }
    return entry.attempts;
}

}  // namespace

int PlayerData_LevelProgress::LevelAttemptsData::GetAttempts(int levelNum) const {
    const auto entry = std::ranges::find(AttemptList, levelNum, &AttemptDataSolo::levelNum);
    return entry == AttemptList.end() ? 0 : AttemptsOf(*entry);
}

void PlayerData_LevelProgress::LevelAttemptsData::AddAttempt(int levelNum) {
    const auto entry = std::ranges::find(AttemptList, levelNum, &AttemptDataSolo::levelNum);
    if (entry != AttemptList.end()) {
        // A damaged count is repaired by the next start: -4 is read as 0 and then saved as 1.
        entry->attempts = AddToSavedCount(AttemptsOf(*entry), 1);
        return;
    }
    AttemptList.push_back({.levelNum = levelNum, .attempts = 1});
    // The 151st level pushes out the first entry. If that level is started again, it counts from 1
    // and joins the end of the list.
    if (AttemptList.size() > kMostLevelsKept) {
        AttemptList.erase(AttemptList.begin());
    }
}

PlayerData_LevelProgress::LevelAttemptsData PlayerData_LevelProgress::Attempts() const {
    return PrefJson::Load<LevelAttemptsData>(SaveKeyAttempts);
}

void PlayerData_LevelProgress::SetAttempts(const LevelAttemptsData& attempts) {
    PrefJson::Save(attempts, SaveKeyAttempts);
}

void PlayerData_LevelProgress::AddAttempt(int levelNum) {
    LevelAttemptsData attempts = Attempts();
    attempts.AddAttempt(levelNum);
    // The list above is a copy, so without this save the new attempt would be lost.
    SetAttempts(attempts);
}
