/*
 * Defines the request and response records, which JSON_RECORD ties to JSON by listing the fields
 * that take part. Each request constructor takes the facts of one event, and identity fields such
 * as uid and gameVersion start out empty. Numbers that a constructor does not set have a default,
 * so no request holds an uninitialised one. The weekly response carries a list of entries and
 * works out its finish time on demand.
 */
#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonRecord.hpp"

#include <string>
#include <vector>

// The bodies that travel to and from the game's backend. A caller gives what a constructor asks for; the client that
// sends the request fills in the rest.

/// A week of the leaderboard is named after its first day.
constexpr std::string_view kWeekIdPattern = "yyyy/MM/dd";

struct DataBaseRequestGlobalEvent {
    std::string uid;
    std::string activity;
    std::string message;
    std::string countryCode;
    std::string gameVersion;

    // The parameters share the fields' names. In a constructor body these names would mean the
    // parameters, which have already been moved from.
    DataBaseRequestGlobalEvent(std::string activity, std::string message)
        : activity(std::move(activity)), message(std::move(message)) {}

    JSON_RECORD(uid, activity, message, countryCode, gameVersion)
};

struct DataBaseRequestLeaderBoardWeekly {
    // A placeholder that does not follow the week pattern, so a request made without a week cannot
    // pass for one about a real week.
    std::string currentWeekId = "empty";
    std::string uid;
    int score = 0;
    std::string displayName;
    int avatarIndex = 0;
    std::string countryCode;
    std::string gameVersion;

    DataBaseRequestLeaderBoardWeekly() = default;
    DataBaseRequestLeaderBoardWeekly(std::string currentWeekId, int score)
        : currentWeekId(std::move(currentWeekId)), score(score) {}

    JSON_RECORD(currentWeekId, uid, score, displayName, avatarIndex, countryCode, gameVersion)
};

struct DataBaseRequestLevelResult {
    std::string uid;
    int level;
    bool isWin;
    int moveUsed;
    int moveTotal;
    int changeMoveTotal;
    int attemptNumber;
    std::string gameVersion;

    // Five of the six arguments are int, so the compiler accepts them in the wrong order. For
    // example, {12, true, 18, 25, 0, 3} means level 12 won with 18 of 25 moves, no change to the
    // moves, on attempt 3.
    DataBaseRequestLevelResult(int level, bool isWin, int moveUsed, int moveTotal, int changeMoveTotal,
                               int attemptNumber)
        : level(level),
          isWin(isWin),
          moveUsed(moveUsed),
          moveTotal(moveTotal),
          changeMoveTotal(changeMoveTotal),
          attemptNumber(attemptNumber) {}

    JSON_RECORD(uid, level, isWin, moveUsed, moveTotal, changeMoveTotal, attemptNumber, gameVersion)
};

struct DataBaseRequestPlayerProgress {
    std::string uid;
    int highestLevel;
    std::string gameVersion;
    // The same code that PlayerData_Geo gives for an unknown country.
    std::string countryCode = "XX";
    int rewardedCount = 0;
    int interstitialCount = 0;

    // Being explicit, it keeps a bare level number from turning into a request unnoticed.
    explicit DataBaseRequestPlayerProgress(int highestLevel) : highestLevel(highestLevel) {}

    JSON_RECORD(uid, highestLevel, gameVersion, countryCode, rewardedCount, interstitialCount)
};

struct DataBaseRequestPurchase {
    std::string uid;
    // The count and totalSpent already include the purchase being reported, because
    // PlayerDataManager logs it before it builds the request.
    int purchaseCount;
    double totalSpent;
    double price;
    std::string bundleId;
    std::string currency;
    std::string gameVersion;
    int level = 0;
    std::string countryCode;

    DataBaseRequestPurchase(int purchaseCount, double totalSpent, double price, std::string bundleId,
                            std::string currency)
        : purchaseCount(purchaseCount),
          totalSpent(totalSpent),
          price(price),
          bundleId(std::move(bundleId)),
          currency(std::move(currency)) {}

    JSON_RECORD(uid, purchaseCount, totalSpent, price, bundleId, currency, gameVersion, level, countryCode)
};

struct DataBaseEntryLeaderBoardWeekly {
    int rank = 0;
    std::string displayName;
    int score = 0;
    int avatarIndex = 0;
    int frameIndex = 0;
    std::string countryCode;

    JSON_RECORD(rank, displayName, score, avatarIndex, frameIndex, countryCode)
};

struct DataBaseResponseLeaderBoardWeekly {
    /// The week that this ranking belongs to, and the week that is running now.
    std::string currentWeekId = "currentEmpty";
    // The two default week ids differ on purpose of comparison: an unfilled response never looks
    // like the ranking of the running week.
    std::string activeWeekId = "activeEmpty";
    // A date in the past, so the week counts as finished until a reply brings another time.
    std::string finishTime = "2020-01-20T00:00Z";
    std::vector<DataBaseEntryLeaderBoardWeekly> entries;
    int playerRank = 1;
    int playerScore = 0;

    /// An unreadable time is the earliest date, so that its week counts as finished.
    DateTime FinishUtc() const { return DateTime::ParseUtc(finishTime).value_or(DateTime::MinValue()); }

    JSON_RECORD(currentWeekId, activeWeekId, finishTime, entries, playerRank, playerScore)
};
