#pragma once

#include "platform/storage/JsonRecord.hpp"

struct AttemptDataSolo {
    int levelNum = 0;
    int attempts = 0;

    JSON_RECORD(levelNum, attempts)
};

/// How often each of the most recent levels was started.
class PlayerData_LevelProgress {
public:
    static constexpr const char* SaveKeyAttempts = "PlayerDataLevelProgress_Attempts";

    struct LevelAttemptsData {
        /// In the order in which the levels were first started.
        std::vector<AttemptDataSolo> AttemptList;

        int GetAttempts(int levelNum) const;
        void AddAttempt(int levelNum);

        JSON_RECORD(AttemptList)
    };

    LevelAttemptsData Attempts() const;
    void SetAttempts(const LevelAttemptsData& attempts);
    int GetAttempts(int levelNum) const { return Attempts().GetAttempts(levelNum); }
    void AddAttempt(int levelNum);
};
