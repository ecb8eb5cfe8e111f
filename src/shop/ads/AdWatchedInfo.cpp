/*
 * Keeps a dated history of watched ads and counts how many fall inside a period ending now. Dates
 * are stored as text and parsed again for each count.
 */
#include "shop/ads/AdWatchedInfo.hpp"

#include "platform/core/Lists.hpp"

namespace {

// Used for both writing and parsing: after a change, dates saved in the old pattern may parse as
// the earliest date and drop out of the counts.
constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm";

}  // namespace

std::string NameOf(AdEnum placement) {
    constexpr std::array kNames = {"None", "RewardedPlayMenu", "RewardedExtraMoves", "RewardedHeartRefill",
                                   "Interstitial"};
    return kNames.at(static_cast<std::size_t>(placement));
}

AdWatchedInfo::AdWatchedInfo(AdEnum placement)
    : dateString(DateTime::UtcNow().ToString(kDatePattern)), adType(placement) {}

DateTime AdWatchedInfo::DateWatched() const {
    return DateTime::ParseExact(dateString, kDatePattern).value_or(DateTime::MinValue());
}

void AdWatchedInfoTotal::AddWatched(AdEnum placement) {
    infos.emplace_back(placement);
    // Drops the oldest beyond `MaxInfo`: 71 entries lose the first, 70 or fewer lose none.
    infos.erase(infos.begin(), infos.end() - std::min(Lists::Count(infos), MaxInfo));
}

int AdWatchedInfoTotal::CountInPeriod(TimeSpan period, DateTime utcNow) const {
    return static_cast<int>(std::ranges::count_if(infos, [&](const AdWatchedInfo& info) {
        const DateTime watched = info.DateWatched();
        return watched <= utcNow && watched > utcNow - period;
    }));
}
