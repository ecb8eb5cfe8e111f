#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "home/startup/DownloadAsset_GetGraphic.hpp"
#include "platform/core/Clock.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "services/analytics/GameAnalyticsManager.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "support/LoopbackServer.hpp"

namespace fs = std::filesystem;

namespace {

class RemoteConfigTest : public NetworkTest {
protected:
    /// Starts the game anew with this remote-config.json.
    void Launch(std::string_view remoteConfig) {
        Restart();
        Connect();
        CaptureLog();
        SettingsFile::Current().Set("remoteRecords.Levels", levelsUrl);
        WriteWholeFile(Folder() / "remote-config.json", remoteConfig);
        Scenes::Register("Start", [](Scene& scene) {
            scene.Add("Analytics").Add<GameAnalyticsManager>();
            scene.Add("Backend").Add<DataBaseMaster>();
            AddRemoteMaster(scene);
        });
        runtime->Start();
        StepFrames(2);
    }

    static fs::path Folder() { return DataFolder::Current().Path(); }

    static int MoveLimit(int level) {
        int moves = 0;
        return RemoteLevels().TryGetRemoteLevelMove(level, moves) ? moves : -1;
    }

    std::string levelsUrl;
};

}  // namespace

TEST_F(RemoteConfigTest, ARecordArrivesIsCachedAndSurvivesEveryBadText) {
    Launch(R"({"Monetize": {"adLimit_Day": 5}, "ABTest": "{\"activeDogHelp\": false}", "Gift": {}})");
    EXPECT_THAT(logLines, testing::Contains("[RemoteMaster] Applied 2 remote config(s)."));
    EXPECT_FALSE(RemoteABTest().Value().activeDogHelp);

    for (const char* bad : {R"({"Monetize": {"adLimit_Day": "6"}})", R"({"Monetize": "{\"adLimit_Day\": 6"})",
                            R"({"Monetize": [6]})", R"({"Monetize": {}})", R"({"Monetize": {"adLim)", ""}) {
        Launch(bad);
        EXPECT_EQ(RemoteMonetize().Value().adLimit_Day, 5) << bad;
        EXPECT_EQ(RemoteMonetize().Value().adLimit_Hour, 10) << bad;
    }
}

TEST_F(RemoteConfigTest, ADamagedCacheLeavesTheAuthoredRecordAndAShortPairItsDefault) {
    SaveStore().SetString("DifficultyStage3", R"({"startLevel":)");
    Launch(R"({"DifficultyStage2": {"generation": {"bestColorWeight": [9], "pityColorWeight": []}}})");

    EXPECT_GT(RemoteDifficultyStage3().Value().startLevel, 1);
    EXPECT_EQ(RemoteDifficultyStage2().Value().generation.bestColorWeight, (DifficultyPair<float>{9, 3.75f}));
    EXPECT_EQ(RemoteDifficultyStage2().Value().generation.pityColorWeight, (DifficultyPair<float>{1, 1.6f}));
}

TEST_F(RemoteConfigTest, ThePlainCopyFillsGapsAndIsFetchedAtMostOnceAnHour) {
    levelsUrl = server.Url("/levels");
    server.Answer("/levels", 500);
    Launch("{}");
    ASSERT_TRUE(PlayUntilLogged("RemoteNative request failed: HTTP status 500"));

    server.Answer("/levels", 200, R"({"levelDatas": [{"level": 12, "move": 25}, {"level": 13, "move": 26}]})");
    Launch(R"({"Levels": {"levelDatas": [{"level": 12, "move": 20}]}})");
    ASSERT_TRUE(PlayUntilLogged("RemoteDone"));
    EXPECT_EQ((std::array{MoveLimit(11), MoveLimit(12), MoveLimit(13)}), (std::array{-1, 20, 26}));

    levelsUrl = server.Url("/too-soon");
    ManualClock::Current().Advance(TimeSpan::FromMinutes(59));
    Launch("{}");
    levelsUrl = server.Url("/in-time");
    ManualClock::Current().Advance(TimeSpan::FromMinutes(1));
    Launch("{}");
    ASSERT_TRUE(PlayUntilLogged("RemoteDone"));
    EXPECT_EQ(server.Requests().size(), 3);
    EXPECT_EQ(server.Requests().back().target, "/in-time");
}

TEST_F(RemoteConfigTest, ALevelsRecordTooLongForTuningIsRefusedAndAStoredOneIsReadOnce) {
    LevelConfig many;
    for (int level = 1; level <= 20'000; ++level) {
        many.levelDatas.push_back({.level = level, .move = 30});
    }
    const std::string tooLong = ToJsonText(many);
    ASSERT_GT(tooLong.size(), RemoteNativeBase::kMostRecordBytes);
    levelsUrl = server.Url("/levels");
    server.Answer("/levels", 200, tooLong);
    Launch(fmt::format(R"({{"Levels": {}}})", tooLong));
    ASSERT_TRUE(PlayUntilLogged("RemoteNative"));
    EXPECT_EQ(MoveLimit(12), -1);
    EXPECT_EQ(RemoteNativeBase::RemoteJson(RemoteLevels().Key()), "");

    // Stored before replies were bounded: refused, and said so once however often a level starts.
    RemoteNativeBase::RemoteJson(RemoteLevels().Key(), tooLong);
    logLines.clear();
    EXPECT_EQ((std::array{MoveLimit(12), MoveLimit(13)}), (std::array{-1, -1}));
    EXPECT_EQ(std::ranges::count_if(logLines, [](const auto& line) { return line.find("is not read") != line.npos; }),
              1);
    RemoteNativeBase::RemoteJson(RemoteLevels().Key(), R"({"levelDatas": [{"level": 12, "move": 25}]})");
    EXPECT_EQ(MoveLimit(12), 25);

    // Cached whole by an earlier version: refused as the game starts.
    SaveStore().SetString(RemoteLevels().Key(), tooLong);
    SaveStore().Flush();
    Launch("{}");
    EXPECT_EQ((std::array{MoveLimit(12), MoveLimit(13)}), (std::array{25, -1}));
}

TEST_F(RemoteConfigTest, ShowsTheLatestUsableBackgroundAndKeepsNamesInsideTheDataFolder) {
    Launch("{}");
    Bitmap{.width = 3, .height = 1, .pixels = std::vector<std::uint8_t>(12, 255)}.SavePng(Folder() / "drawn.png");
    server.Answer("/picture", 200, *ReadWholeFile(Folder() / "drawn.png"));
    server.Answer("/garbage", 200, "no picture");
    fs::create_directory(Folder() / "inner");
    WriteWholeFile(Folder() / "inner/kept.image", "precious");
    WriteWholeFile(Folder() / "over.image", "old");

    ManualClock::Current().SetUtcNow(DateTime(2030, 1, 10));
    const auto background = [this](std::string name, const char* path, const char* start, const char* end) {
        return SmallConfig_StartBackground{name, server.Url(path), fmt::format("2030-01-{} 00:00", start),
                                           fmt::format("2030-01-{} 00:00", end)};
    };
    ASSERT_TRUE(RemoteSmallData().ApplyJson(ToJsonText(
        SmallConfig{.startBackgrounds = {
                        background("spring", "/picture", "01", "20"), background("spring", "/picture", "01", "20"),
                        background("newer", "/garbage", "05", "20"), background("far", "/picture", "16", "20"),
                        background("over", "/picture", "01", "02"), background("inner/kept", "/picture", "01", "02"),
                        background("inner/../escaped", "/picture", "09", "20")}})));
    ASSERT_TRUE(
        PlayUntil([] { return fs::exists(Folder() / "spring.image") && fs::exists(Folder() / "newer.image"); }));

    const Ref<Sprite> shown = RemoteSmallData().GetActiveBackgroundSprite();
    EXPECT_EQ(shown->PixelSize(), Vector2(3, 1));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_FALSE(fs::exists(Folder() / "newer.image") || fs::exists(Folder() / "over.image"));
    EXPECT_EQ(ReadWholeFile(Folder() / "inner/kept.image"), "precious");

    DownloadAsset_GetGraphic::ReleaseSprite(shown);
    EXPECT_FALSE(shown);
}

TEST_F(RemoteConfigTest, APictureWhoseDownloadWasCutOffCanBeAskedForAgain) {
    Launch("{}");
    server.Stall("/slow");
    server.Answer("/picture", 200, "bytes");
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/slow"), "spring");
    DataBaseMaster::Instance->StopAllRoutines();
    StepFrames();

    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/picture"), "spring");
    EXPECT_TRUE(PlayUntil([] { return fs::exists(Folder() / "spring.image"); }));
}

TEST_F(RemoteConfigTest, AnUpdateIsAimedByVersionFragmentOrPlayer) {
    RemoteHolder_Update& update = RemoteUpdate();
    update.ApplyJson(R"({"forcedList": null, "url": "x"})");
    EXPECT_FALSE(update.IsOptionalUpdate() || update.IsForcedUpdate());

    update.ApplyJson(ToJsonText(UpdateConfig{.optionalList = {PlayerRecord().GetPlayerUid()},
                                             .forcedContainsList = {Application::Version().substr(0, 3)}}));
    EXPECT_TRUE(update.IsOptionalUpdate() && update.IsForcedUpdate());
    EXPECT_THAT(update.GetUpdateUrl(), testing::EndsWith("/app/" + Application::Identifier()));
}

TEST(DifficultyScoreConfig, WeighsOnlyTheLossesBeyondThoseExpected) {
    const PlayerDifficultyScoreConfig config;
    EXPECT_EQ(config.GetOverThresholdEffectFactor(4, 2), 0);
    EXPECT_EQ(config.GetOverThresholdEffectFactor(4, 8), 0.5f);
    EXPECT_FLOAT_EQ(config.GetOverThresholdEffectFactor(21, 3), 2.0f / 3);
}
