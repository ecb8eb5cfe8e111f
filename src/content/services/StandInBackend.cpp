/*
 * Answers the game's requests inside the process. Four endpoints get a fixed reply, and the
 * leaderboard's goes to RankPlayer, which makes up the rivals of the week, sorts them and inserts
 * the player. No table is stored between requests: the start of the week seeds the random source,
 * so the same rivals come out again, and the player's score is read from the request.
 */
#include "content/services/StandInBackend.hpp"

#include "content/services/Player.hpp"
#include "platform/core/Random.hpp"
#include "platform/net/BackendStandIn.hpp"
#include "services/backend/DataBaseClients.hpp"

namespace {

using Entry = DataBaseEntryLeaderBoardWeekly;

constexpr int kOk = 200;
constexpr int kDaysPerWeek = 7;
constexpr std::size_t kRivalCount = 29;
constexpr double kBestWeeklyScore = 60;

/// Weeks begin on Saturday, as in the home market.
DateTime StartOfWeek(DateTime date) {
    // Date() drops the time of day, then the remainder gives the days since Saturday. With Sunday
    // as 0, Saturday is 6 and goes back (6 + 1) % 7 = 0 days, Sunday goes back 1 and Friday 6.
    return date.Date().AddDays(-((static_cast<int>(date.Weekday()) + 1) % kDaysPerWeek));
}

/// The same rivals for the same week, whenever it is asked about.
std::vector<Entry> RivalsOf(DateTime weekStart) {
    // The order of the draws below is part of the result. A draw that is added, removed or moved
    // changes the rivals of every week, the running one included.
    RandomSource chance(static_cast<std::uint64_t>(weekStart.Ticks()));
    // The clamp holds a past week at 1, with its final scores, and a future week at 0, where each
    // rival has a score of 1.
    const double weekGone = std::clamp((DateTime::UtcNow() - weekStart).TotalDays() / kDaysPerWeek, 0.0, 1.0);
    const ProfileScriptable& looks = PlayerProfile();
    std::vector<std::string> names = looks.defaultRankNames;

    std::vector<Entry> rivals;
    // Stops early when the names run out, which gives a shorter table and not a repeated name.
    while (rivals.size() < kRivalCount && !names.empty()) {
        const auto name = names.begin() + chance.Range(0, Lists::Count(names));
        // Squared, so that a few play a lot and most play a little.
        const double keenness = std::pow(chance.NextDouble(), 2);
        // Scores start at 1 and grow with the week. A draw of 0.5 is a keenness of 0.25, so
        // halfway through the week the score is 1 + int(60 * 0.25 * 0.5) = 8.
        rivals.push_back({.displayName = *name,
                          .score = 1 + static_cast<int>(kBestWeeklyScore * keenness * weekGone),
                          .avatarIndex = chance.Range(0, looks.AvatarCount()),
                          .frameIndex = chance.Range(0, looks.FrameCount()),
                          .countryCode = "IR"});
        // Has to come after the entry is made, since the iterator points at the name that is
        // copied there. Taking the name out keeps it from being drawn twice.
        names.erase(name);
    }
    return rivals;
}

HttpResponse RankPlayer(const HttpRequest& request) {
    const auto player = FromJsonText<DataBaseRequestLeaderBoardWeekly>(request.body);
    const DateTime activeWeek = StartOfWeek(DateTime::UtcNow());
    // An id that cannot be parsed counts as the current week. A valid older id gets the table of
    // that older week, while activeWeekId still reports the current one.
    const DateTime week = DateTime::ParseExact(player.currentWeekId, kWeekIdPattern).value_or(activeWeek);

    std::vector<Entry> entries = RivalsOf(week);
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    // The list is sorted from the highest score down, so the rivals counted here are exactly the
    // first ones, and the count is also the place to insert the player. Ties go to the rival: with
    // rivals at 9, 7, 7 and 3 and a player at 7, ahead is 3 and the player's rank is 4.
    const auto ahead = std::ranges::count_if(entries, [&](const Entry& rival) { return rival.score >= player.score; });
    entries.insert(entries.begin() + ahead, {.displayName = player.displayName,
                                             .score = player.score,
                                             .avatarIndex = player.avatarIndex,
                                             .frameIndex = PlayerProfile().PlayerFrameIndex(),
                                             .countryCode = player.countryCode});
    // Ranks are given after the insertion, so that they run without gaps and the player's entry
    // agrees with playerRank. Equal scores still get different ranks.
    int rank = 0;
    for (Entry& entry : entries) {
        entry.rank = ++rank;
    }

    return HttpResponse::Answer(
        kOk, ToJsonText(DataBaseResponseLeaderBoardWeekly{.currentWeekId = week.ToString(kWeekIdPattern),
                                                          .activeWeekId = activeWeek.ToString(kWeekIdPattern),
                                                          .finishTime = week.AddDays(kDaysPerWeek).ToIsoString(),
                                                          .entries = std::move(entries),
                                                          .playerRank = static_cast<int>(ahead) + 1,
                                                          .playerScore = player.score}));
}

}  // namespace

void AddStandInBackendRoutes() {
    BackendStandIn& backend = BackendStandIn::Current();
    // These replies do not look at the request, so a report is accepted whatever it contains.
    for (const char* path : {GlobalEventApi::kPath, LevelResultApi::kPath, PlayerApi::kPath, PurchaseApi::kPath}) {
        backend.AddRoute(path, [](const HttpRequest&) { return HttpResponse::Answer(kOk, R"({"ok":true})"); });
    }
    backend.AddRoute(LeaderBoardWeeklyApi::kPath, RankPlayer);
}
