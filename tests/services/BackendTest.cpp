#include "content/match3/LevelAssets.hpp"
#include "content/services/PersistentServices.hpp"
#include "content/services/Player.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "home/startup/DownloadAsset_GetGraphic.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Services.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/CurlTransport.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/LevelResultCollector.hpp"
#include "services/remote/RemoteNative.hpp"
#include "support/InstantStore.hpp"
#include "support/LoopbackServer.hpp"

using Monetization::Shopping::ShoppingManager;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

/// The real network, with a note of the order in which requests leave; they may arrive in any.
class WatchedNetwork final : public HttpTransport {
public:
    std::vector<std::string> departures;

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        departures.push_back(request.url);
        return network_.Start(request);
    }

    bool CanReach(const std::string& url) const override { return network_.CanReach(url); }

private:
    CurlTransport network_;
};

class BackendTest : public NetworkTest {
protected:
    /// Starts the game with its services and the level scene's collector, but no board.
    void Launch(const std::map<std::string, std::string>& settings) {
        Restart();
        // Each launch gets a new transport, owned by Services, so departures start out empty and
        // the pointer is only borrowed until the next launch.
        network = &Services::Provide<HttpTransport>(std::make_unique<WatchedNetwork>());
        for (const auto& [name, value] : settings) {
            SettingsFile::Current().Set(name, value);
        }
        SavedString("PlayerUid").SetStringValue("Golnar123");
        Scenes::Register("Level", [this](Scene& scene) {
            AddPersistentServices(scene);
            auto& collector = scene.Add("Results").Add<LevelResultCollector>();
            // Made anew whenever the scene is built, because PlayLevel has to raise the events
            // that the present collector holds.
            collector.gameWonEvent = won = Assets::Create<ScriptableEvent>();
            collector.gameLoseEvent = lost = Assets::Create<ScriptableEvent>();
            collector.playerDataHolder = PlayerRecord();
            collector.calculatorDifficulty = Assets::Create<PlayerCalculatorScriptable_Difficulty>();
            collector.calculatorDifficulty->LastChangeMoveTotal = -3;
        });
        RegisterServiceLoadHooks();
        runtime->Start();
        StepFrames();
        CaptureLog();
    }

    static void PlayLevel(const Ref<ScriptableEvent>& ending) {
        LevelHolder().OnStartLevel();
        ending->Invoke();
    }

    /// The next `count` posts to arrive, with the game's version as "V".
    std::vector<std::string> Posts(std::size_t count) {
        // Waits for the total to pass what earlier calls consumed. Everything that has come by
        // then is returned, so a surplus post shows up as a failed match, and a timeout gives back
        // fewer.
        EXPECT_TRUE(PlayUntil([&] { return server.Requests().size() >= seen_ + count; }));
        std::vector<std::string> posts;
        for (const auto requests = server.Requests(); seen_ < requests.size(); ++seen_) {
            const auto& [method, target, contentType, body] = requests[seen_];
            EXPECT_EQ(method + " " + contentType, "POST application/json");
            posts.push_back(target + " " + Strings::Replace(body, Application::Version(), "V"));
        }
        return posts;
    }

    /// The ranking or the failure text that submitting a score brings.
    std::variant<DataBaseResponseLeaderBoardWeekly, std::string> Submit(std::string weekId, int score) {
        std::vector<std::variant<DataBaseResponseLeaderBoardWeekly, std::string>> outcomes;
        // One generic callback serves both success and failure, and the type of its argument picks
        // the alternative: index 0 is the ranking, 1 the failure text.
        const auto keep = [&outcomes](const auto& outcome) { outcomes.emplace_back(outcome); };
        DataBaseMaster::Instance->leaderBoardWeeklyApi->SendToEndpoint({weekId, score}, keep, keep);
        EXPECT_TRUE(PlayUntil([&] { return !outcomes.empty(); }));
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    WatchedNetwork* network = nullptr;
    Ref<ScriptableEvent> won;
    Ref<ScriptableEvent> lost;

private:
    std::size_t seen_ = 0;
};

}  // namespace

TEST_F(BackendTest, ReportsALostAndAWonLevel) {
    // The stored index counts from 0 while the posts count from 1, so 6 goes out as level 7.
    SaveStore().SetInt("levelIndex", 6);
    // The slash at the end must not double up with the one that opens each path.
    Launch({{"backend.url", server.Url("/")}});
    PlayerRecord().AdData.IncreaseRewardedCount();
    const std::string progress = R"(/player/update-level {"uid":"Golnar123","highestLevel":7,"gameVersion":"V",)"
                                 R"("countryCode":"XX","rewardedCount":1,"interstitialCount":0})";

    PlayLevel(lost);
    // Departure has a fixed order, progress before result. Arrival has none, so the posts are
    // matched unordered.
    EXPECT_THAT(network->departures, ElementsAre(server.Url("/player/update-level"), server.Url("/v2/level/result")));
    EXPECT_THAT(Posts(2),
                UnorderedElementsAre(progress, R"(/v2/level/result {"uid":"Golnar123","level":7,"isWin":false,)"
                                               R"("moveUsed":-1000,"moveTotal":-1000,"changeMoveTotal":-3,)"
                                               R"("attemptNumber":1,"gameVersion":"V"})"));
    // A second attempt at the same level: its progress post still says 7, and the win moves the
    // stored index from 6 to 7.
    PlayLevel(won);
    EXPECT_THAT(Posts(2),
                UnorderedElementsAre(progress, R"(/v2/level/result {"uid":"Golnar123","level":7,"isWin":true,)"
                                               R"("moveUsed":-1000,"moveTotal":-1000,"changeMoveTotal":-3,)"
                                               R"("attemptNumber":2,"gameVersion":"V"})"));
    EXPECT_EQ(savedOnDisk["levelIndex"], StoreValue(7));
}

TEST_F(BackendTest, PlayAndTheSaveGoOnWhateverTheBackendDoes) {
    Launch({{"backend.url", server.RefusingUrl()}});
    PlayLevel(won);
    EXPECT_TRUE(PlayUntilLogged("DataBase LevelResultApi send failed: Couldn't connect to server http://"));

    server.Answer(LevelResultApi::kPath, 500);
    // One stalled request must not hold up the other, which gets its 500.
    server.Stall(PlayerApi::kPath);
    Launch({{"backend.url", server.Url()}});
    PlayLevel(won);
    EXPECT_TRUE(PlayUntilLogged("DataBase LevelResultApi send failed: HTTP status 500"));

    Launch({});
    PlayLevel(won);
    EXPECT_TRUE(PlayUntilLogged("DataBase LevelResultApi sent success"));
    EXPECT_TRUE(network->departures.empty());
    // Three wins, one for each launch, take the player from level 1 to 4, so neither the refused
    // connection nor the error reply costs any progress.
    EXPECT_EQ(LevelHolder().GetLevelNum(), 4);
    EXPECT_EQ(PlayerRecord().AllLevelResults().results.size(), 3);
}

TEST_F(BackendTest, OnlyAWholeReplyWithEntriesIsARanking) {
    Launch({{"backend.url", server.Url()}});
    PlayerProfile().SetProfileName("Pesteh");

    // An empty list is still a ranking as long as it is there. The time 03:30 at an offset of
    // +03:30 is midnight UTC, so FinishUtc equals the bare date.
    server.Answer(LeaderBoardWeeklyApi::kPath, 200, R"({"entries":[],"finishTime":"2030-01-05T03:30+03:30"})");
    EXPECT_EQ(std::get<0>(Submit("week", 4)).FinishUtc(), DateTime(2030, 1, 5));
    EXPECT_THAT(Posts(1),
                ElementsAre(R"(/leaderboard-weekly-v1 {"currentWeekId":"week","uid":"Golnar123","score":4,)"
                            R"("displayName":"Pesteh","avatarIndex":0,"countryCode":"XX","gameVersion":"V"})"));

    // In turn: no body, no list, a null list, JSON cut short, a list of the wrong type, an entry
    // with a score of the wrong type, and an array in place of the object.
    for (const char* reply : {"", "{}", R"({"entries":null})", R"({"entries":[{"rank":1)", R"({"entries":"none"})",
                              R"({"entries":[{"score":"many"}]})", "[]"}) {
        server.Answer(LeaderBoardWeeklyApi::kPath, 200, reply);
        EXPECT_EQ(std::get<1>(Submit("week", 4)), "Leaderboard submit response was empty or invalid.") << reply;
    }
    // This body would pass as a ranking, so it is the status alone that makes the reply a failure.
    server.Answer(LeaderBoardWeeklyApi::kPath, 500, R"({"entries":[]})");
    EXPECT_EQ(std::get<1>(Submit("week", 4)), "Leaderboard submit failed: HTTP status 500 (500)");

    server.Stall(LeaderBoardWeeklyApi::kPath);
    DataBaseMaster::Instance->leaderBoardWeeklyApi->timeoutSeconds = 0.1f;
    EXPECT_THAT(std::get<1>(Submit("week", 4)), StartsWith("Leaderboard submit failed: Timeout was reached ("));
}

TEST_F(BackendTest, TheStandInRanksThePlayerAndRollsTheWeekOver) {
    Launch({});
    const auto running = std::get<0>(Submit("activeEmpty", 5));
    EXPECT_EQ(running.currentWeekId, running.activeWeekId);
    EXPECT_GT(running.entries.size(), 10);
    EXPECT_EQ(running.entries.at(running.playerRank - 1).displayName, PlayerProfile().ProfileName());
    EXPECT_TRUE(std::ranges::is_sorted(running.entries, std::greater(), &DataBaseEntryLeaderBoardWeekly::score));

    // The finishing moment itself already counts as over: the old week keeps its id and gives a
    // final rank, while the active id moves on.
    ManualClock::Current().SetUtcNow(running.FinishUtc());
    const auto finished = std::get<0>(Submit(running.currentWeekId, 500));
    EXPECT_EQ(finished.currentWeekId, running.currentWeekId);
    EXPECT_NE(finished.activeWeekId, running.currentWeekId);
    EXPECT_EQ(finished.playerRank, 1);
}

TEST_F(BackendTest, APurchaseIsLoggedOnceAndReportedWhenThereIsABackend) {
    Launch({{"backend.url", server.Url()}});
    InstantStore::Open();
    Scenes::Load("Level");
    StepFrames();

    ShoppingManager::Purchase("gems");
    // Takes the first purchase's post out of the way, so that the next call sees the second alone,
    // with a count of 2 and a total of 2 times 49000, or 98000.
    Posts(1);
    ShoppingManager::Purchase("gems");
    EXPECT_THAT(Posts(1), ElementsAre(R"(/purchase {"uid":"Golnar123","purchaseCount":2,"totalSpent":98000.0,)"
                                      R"("price":49000.0,"bundleId":"gems","currency":"IRT","gameVersion":"V",)"
                                      R"("level":1,"countryCode":"XX"})"));

    // With the master gone there is nothing to report the purchase, yet the player's record still
    // counts it as the third.
    DataBaseMaster::Instance->DestroyImmediately();
    ShoppingManager::Purchase("gems");
    EXPECT_EQ(PlayerRecord().PurchaseData.GetValue_purchaseCount(), 3);
}

TEST_F(BackendTest, TheCountryIsKeptThroughBadRepliesAndCheckedAgainstTheTimeZone) {
    Launch({{"geolocation.url", server.Url("/where")}});
    // An offset of 3 hours 30 minutes is 12600 seconds, as in the first reply, so both codes come
    // out as IR.
    ManualClock::Current().zone.utcOffset = TimeSpan(3, 30, 0);
    PlayerData_Geo& geo = PlayerRecord().GeoData;
    const auto lookUp = [&](const std::string& reply, const char* lastLine) {
        server.Answer("/where", 200, reply);
        geo.GetCountryCode();
        EXPECT_TRUE(PlayUntilLogged(lastLine)) << reply;
        // Joins the stored code with the one that passes the time zone check. DEXX thus means that
        // DE was kept but, as its reply brought no time zone, did not match.
        return geo.CountryCode() + geo.CountryCodeMatchingTimeZone();
    };

    EXPECT_EQ(lookUp(R"({"success":true,"country_code":"IR","timezone":{"offset":12600}})", "Match:True"), "IRIR");
    EXPECT_EQ(lookUp(R"({"success":true,"country_code":"D)", "Country lookup failed"), "IRIR");
    EXPECT_EQ(lookUp(R"({"success":"yes","country_code":"DE"})", "Country lookup failed"), "IRIR");
    EXPECT_EQ(lookUp(R"({"success":true,"country_code":"DE"})", "Match:False"), "DEXX");

    // A code is two letters: a longer one is neither kept nor sent, even when saved before codes were checked.
    const std::string longCode(1000, 'Q');
    EXPECT_EQ(lookUp(fmt::format(R"({{"success":true,"country_code":"{}"}})", longCode), "not two letters"), "DEXX");
    // Written straight to the save, past the check on replies, so it is the getter that has to
    // turn it down.
    SaveStore().SetString(PlayerData_Geo::SaveKeyCountryCode, longCode);
    EXPECT_EQ(geo.CountryCode(), "XX");
}

TEST_F(BackendTest, TheOnlineClockIgnoresTheDevicesDate) {
    server.Answer("/clock", 200, "", {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}});
    Launch({{"onlineClock.url", server.Url("/clock")}});
    const PlayerData_TimeTracker& tracker = PlayerRecord().TimeTracker;
    PlayerRecord().OnGameStart();
    ASSERT_TRUE(PlayUntil([&] { return tracker.OnlineTimeData().hasConnected; }));

    // An hour of running time passes and then the date jumps. The online clock adds only the
    // running time to the server's 08:49:37, which gives 09:49:37.
    ManualClock::Current().Advance(TimeSpan::FromHours(1));
    ManualClock::Current().SetUtcNow(DateTime(2077, 1, 1));
    EXPECT_EQ(tracker.OnlineTimeData().CalculateUtc(), DateTime(1994, 11, 6, 9, 49, 37));

    // With uptime back at zero, as after a reboot, the time since the reply can't be told: the
    // mismatch is reported and the server's time comes back with nothing added.
    ManualClock::Current().SetUptime(TimeSpan::Zero());
    EXPECT_TRUE(tracker.CheckMismatch());
    EXPECT_EQ(tracker.OnlineTimeData().CalculateUtc(), DateTime(1994, 11, 6, 8, 49, 37));
}

TEST_F(BackendTest, AnAddressWithAKeyKeepsItAfterThePathAndOutOfTheLog) {
    // The endpoint's path goes between the base path and the query, so the token ends up last.
    Launch({{"backend.url", server.Url("/base?token=S3CRET")}});
    PlayLevel(won);
    Posts(2);
    EXPECT_THAT(network->departures, ElementsAre(server.Url("/base/player/update-level?token=S3CRET"),
                                                 server.Url("/base/v2/level/result?token=S3CRET")));

    Launch({{"backend.url", server.RefusingUrl() + "/base?token=S3CRET"}});
    PlayLevel(won);
    Submit("week", 4);
    const auto isFailure = [](const std::string& line) { return line.find("send failed") != std::string::npos; };
    // Two posts from the won level and one from the score make three failures. All must be logged
    // before the checks below, or a late line would escape them.
    EXPECT_TRUE(PlayUntil([&] { return std::ranges::count_if(logLines, isFailure) == 3; }));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(" http://127.0.0.1:1/base/v2/level/result {")));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(" http://127.0.0.1:1/base/leaderboard-weekly-v1 {")));
    EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr("S3CRET"))));
}

TEST_F(BackendTest, EveryRequestGivesUpAtTheTimeOutOfTheSettings) {
    using namespace std::chrono_literals;
    for (const char* path : {PlayerApi::kPath, "/levels", "/sky.png"}) {
        server.Stall(path, 1s);
    }
    Launch({{"backend.url", server.Url()}, {"network.timeoutSeconds", "1"}});
    // Lives on the stack while its routine runs on DataBaseMaster, so it has to stay in scope
    // until the wait is over.
    RemoteNativeBase remote;
    remote.urlNative = server.Url("/levels");

    PlayLevel(won);
    DataBaseMaster::Instance->StartRoutine(remote.FetchJsonIEnum("Levels", {}));
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/sky.png"), "sky");
    // One hang-up each for the progress post, the level list and the picture. The level result is
    // not stalled and adds none.
    EXPECT_TRUE(PlayUntil([&] { return server.HangUps() == 3; }));
    EXPECT_TRUE(PlayUntilLogged("DataBase PlayerApi send failed: Timeout was reached"));
}
