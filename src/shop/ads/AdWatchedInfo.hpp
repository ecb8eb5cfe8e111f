#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonRecord.hpp"

/// The places where the game offers an ad.
enum class AdEnum { None, RewardedPlayMenu, RewardedExtraMoves, RewardedHeartRefill, Interstitial };

std::string NameOf(AdEnum placement);

/// One watched ad, dated to the minute in UTC.
struct AdWatchedInfo {
    AdWatchedInfo() = default;
    /// Watched now.
    explicit AdWatchedInfo(AdEnum placement);

    /// The earliest date when the text is unreadable.
    DateTime DateWatched() const;

    std::string dateString;
    AdEnum adType = AdEnum::None;

    JSON_RECORD(dateString, adType)
};

/// The latest ads of one format, oldest first.
struct AdWatchedInfoTotal {
    static constexpr int MaxInfo = 70;

    void AddWatched(AdEnum placement);
    /// Entries dated after `utcNow` do not count.
    int CountInPeriod(TimeSpan period, DateTime utcNow) const;

    std::vector<AdWatchedInfo> infos;

    JSON_RECORD(infos)
};
