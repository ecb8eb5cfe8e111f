/*
 * Checks how remote settings and pictures reach the game, are kept between launches and are
 * refused when they can't be used. Launch restarts the game over a data folder that outlives each
 * run, lays out the files, then starts a scene with the analytics, backend and remote objects.
 * What one launch cached is therefore there for the next, and many tests launch several times to
 * see it. Network replies come from a local server, whose request list shows what was really
 * fetched.
 */
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "home/startup/DownloadAsset_GetGraphic.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Services.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "services/analytics/GameAnalyticsManager.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "support/CraftedPicture.hpp"
#include "support/LoopbackServer.hpp"

#include <atomic>
#include <httplib.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Holds what must outlast a restart: the kept folder and the address of the plain levels copy,
// which Launch puts into the settings anew each time.
class RemoteConfigTest : public NetworkTest {
protected:
    RemoteConfigTest() { UseKeptFolder(); }
    /// The last run lets go of the kept folder before it is removed.
    void TearDown() override { Restart(); }

    /// Starts the game anew with this remote-config.json.
    void Launch(std::string_view remoteConfig) {
        // The file is written by `prepare`, not before the call, because Folder() gives the new
        // run's folder only after UseKeptFolder has provided it.
        Launch([&] { WriteWholeFile(Folder() / "remote-config.json", remoteConfig); });
    }

    /// Starts the game anew after `prepare` has set up the data folder.
    void Launch(const std::function<void()>& prepare) {
        Restart();
        UseKeptFolder();
        Connect();
        CaptureLog();
        SettingsFile::Current().Set("remoteRecords.Levels", levelsUrl);
        // Has to come before the start, so that the files are in place when the scene's objects
        // look for them.
        prepare();
        Scenes::Register("Start", [](Scene& scene) {
            scene.Add("Analytics").Add<GameAnalyticsManager>();
            scene.Add("Backend").Add<DataBaseMaster>();
            AddRemoteMaster(scene);
        });
        runtime->Start();
        StepFrames(2);
    }

    /// A device's data folder outlives the game, where a run's own scratch folder would begin empty at every launch.
    void UseKeptFolder() { Services::Provide<DataFolder>(std::make_unique<DataFolder>(kept.Path())); }
    static fs::path Folder() { return DataFolder::Current().Path(); }

    // Gives -1 when no remote record limits the level's moves.
    static int MoveLimit(int level) {
        int moves = 0;
        return RemoteLevels().TryGetRemoteLevelMove(level, moves) ? moves : -1;
    }

    std::string levelsUrl;
    DataFolder kept;
};

}  // namespace

TEST_F(RemoteConfigTest, ARecordArrivesIsCachedAndSurvivesEveryBadText) {
    // A record may come as an object or as a string that holds JSON. The empty Gift record is not
    // counted, hence two applied.
    Launch(R"({"Monetize": {"adLimit_Day": 5}, "ABTest": "{\"activeDogHelp\": false}", "Gift": {}})");
    EXPECT_THAT(logLines, testing::Contains("[RemoteMaster] Applied 2 remote config(s)."));
    EXPECT_FALSE(RemoteABTest().Value().activeDogHelp);

    // Wrong types, cut-off JSON, an array and an empty object are each launched in turn. The day
    // limit of 5 has to come from the first launch's cache, and the hour limit of 10 is a default
    // that no text has ever sent.
    for (const char* bad : {R"({"Monetize": {"adLimit_Day": "6"}})", R"({"Monetize": "{\"adLimit_Day\": 6"})",
                            R"({"Monetize": [6]})", R"({"Monetize": {}})", R"({"Monetize": {"adLim)", ""}) {
        Launch(bad);
        EXPECT_EQ(RemoteMonetize().Value().adLimit_Day, 5) << bad;
        EXPECT_EQ(RemoteMonetize().Value().adLimit_Hour, 10) << bad;
    }
}

TEST_F(RemoteConfigTest, ADamagedCacheLeavesTheAuthoredRecordAndAShortPairItsDefault) {
    // Put in the cache before the launch, as the text of a record that was cut off while being
    // stored.
    SaveStore().SetString("DifficultyStage3", R"({"startLevel":)");
    Launch(R"({"DifficultyStage2": {"generation": {"bestColorWeight": [9], "pityColorWeight": []}}})");

    EXPECT_GT(RemoteDifficultyStage3().Value().startLevel, 1);
    // A short array replaces just the values it holds: [9] changes the first and keeps 3.75 as the
    // second, and [] keeps both defaults.
    EXPECT_EQ(RemoteDifficultyStage2().Value().generation.bestColorWeight, (DifficultyPair<float>{9, 3.75f}));
    EXPECT_EQ(RemoteDifficultyStage2().Value().generation.pityColorWeight, (DifficultyPair<float>{1, 1.6f}));
}

TEST_F(RemoteConfigTest, ThePlainCopyFillsGapsAndIsFetchedAtMostOnceAnHour) {
    levelsUrl = server.Url("/levels");
    server.Answer("/levels", 500);
    Launch("{}");
    ASSERT_TRUE(PlayUntilLogged("RemoteNative request failed: HTTP status 500"));

    server.Answer("/levels", 200, R"({"levelDatas": [{"level": 12, "move": 25}, {"level": 13, "move": 26}]})");
    // The failed request does not count towards the hour, so this launch asks again although the
    // clock has not moved.
    Launch(R"({"Levels": {"levelDatas": [{"level": 12, "move": 20}]}})");
    ASSERT_TRUE(PlayUntilLogged("RemoteDone"));
    // The remote config wins where both name a level, so 12 keeps its 20 and not the copy's 25.
    // Level 13 is filled in from the copy, and 11 is in neither.
    EXPECT_EQ((std::array{MoveLimit(11), MoveLimit(12), MoveLimit(13)}), (std::array{-1, 20, 26}));

    // Each launch gets its own address, so the request list tells which of them fetched. After 59
    // minutes nothing is asked, at 60 the copy is fetched again: two requests for /levels and one
    // for /in-time make three.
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
    // Guards the premise: if the limit were raised above this text's size, the refusals below
    // would test nothing.
    ASSERT_GT(tooLong.size(), RemoteNativeBase::kMostRecordBytes);
    levelsUrl = server.Url("/levels");
    server.Answer("/levels", 200, tooLong);
    // The same long text comes by both ways, in the config file and as the plain copy, and neither
    // may be applied or stored.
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
    // The refusal belongs to the text, not to the key: a new text under the same key is read
    // again.
    RemoteNativeBase::RemoteJson(RemoteLevels().Key(), R"({"levelDatas": [{"level": 12, "move": 25}]})");
    EXPECT_EQ(MoveLimit(12), 25);

    // Cached whole by an earlier version: refused as the game starts.
    SaveStore().SetString(RemoteLevels().Key(), tooLong);
    SaveStore().Flush();
    Launch("{}");
    // Level 12 still has the 25 stored before the restart, while the long cached text, which also
    // names level 13, adds nothing.
    EXPECT_EQ((std::array{MoveLimit(12), MoveLimit(13)}), (std::array{25, -1}));
}

TEST_F(RemoteConfigTest, ShowsTheLatestUsableBackgroundAndKeepsNamesInsideTheDataFolder) {
    Launch("{}");
    // Four bytes for each pixel: 3 * 1 * 4 = 12.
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
    // On 10 January "newer" has a later start than "spring" but no usable picture, "far" has not
    // begun and "over" has ended. "inner/../escaped" would be the latest of all, but its name is a
    // path, so it is not fetched. "inner/kept" has ended too, yet a name with a slash must not
    // lead to a file being removed.
    ASSERT_TRUE(RemoteSmallData().ApplyJson(ToJsonText(
        SmallConfig{.startBackgrounds = {
                        background("spring", "/picture", "01", "20"), background("spring", "/picture", "01", "20"),
                        background("newer", "/garbage", "05", "20"), background("far", "/picture", "16", "20"),
                        background("over", "/picture", "01", "02"), background("inner/kept", "/picture", "01", "02"),
                        background("inner/../escaped", "/picture", "09", "20")}})));
    ASSERT_TRUE(PlayUntil(
        [] { return fs::exists(Folder() / "spring.image") && fs::exists(Folder() / "newer.image.refused"); }));

    const Ref<Sprite> shown = RemoteSmallData().GetActiveBackgroundSprite();
    EXPECT_EQ(shown->PixelSize(), Vector2(3, 1));
    // One request for "spring", though it is listed twice, and one for "newer".
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_FALSE(fs::exists(Folder() / "newer.image") || fs::exists(Folder() / "over.image"));
    EXPECT_EQ(ReadWholeFile(Folder() / "inner/kept.image"), "precious");

    DownloadAsset_GetGraphic::ReleaseSprite(shown);
    // The Ref reads as empty once its sprite has been released, even though it is const here.
    EXPECT_FALSE(shown);
}

TEST_F(RemoteConfigTest, APictureWhoseDownloadWasCutOffCanBeAskedForAgain) {
    Launch("{}");
    server.Stall("/slow");
    server.Answer("/picture", 200, CraftZeroPng(1, 1));
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/slow"), "spring");
    // Stops the download while the server still holds back its reply. The name must not stay
    // marked as being fetched, or the second request for "spring" would be dropped.
    DataBaseMaster::Instance->StopAllRoutines();
    StepFrames();

    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/picture"), "spring");
    EXPECT_TRUE(PlayUntil([] { return fs::exists(Folder() / "spring.image"); }));
}

TEST_F(RemoteConfigTest, APictureThatCannotBeShownIsSetAsideOnceAndNeverFetchedAgain) {
    // The packed file is small enough to send, but at four bytes a pixel 30000 * 30000 pixels
    // would unpack to 3.6 billion bytes.
    const std::string huge = CraftZeroPng(30000, 30000);
    server.Answer("/cached", 200, huge);
    server.Answer("/fresh", 200, huge);
    // Longer than any reply may be, so the transfer is cut off; the length that the server announced says why.
    server.Answer("/long", 200, huge + std::string(HttpRequest::kDefaultMaxBodyBytes, '\0'));
    ManualClock::Current().SetUtcNow(DateTime(2030, 1, 10));
    const auto background = [this](std::string name, const char* path) {
        return SmallConfig_StartBackground{name, server.Url(path), "2030-01-01 00:00", "2030-01-20 00:00"};
    };
    const std::string record = ToJsonText(SmallConfig{.startBackgrounds = {
                                                          background("cached", "/cached"),
                                                          background("fresh", "/fresh"),
                                                          background("long", "/long"),
                                                      }});
    const std::string remoteConfig = fmt::format(R"({{"SmallData": {}}})", record);
    // Fetched by an earlier version of the game, which kept whatever came.
    WriteWholeFile(Folder() / "cached.image", huge);

    for (int launch = 0; launch < 3; ++launch) {
        Launch(remoteConfig);
        if (launch == 0) {
            ASSERT_TRUE(PlayUntil([] {
                return fs::exists(Folder() / "fresh.image.refused") && fs::exists(Folder() / "long.image.refused");
            }));
        }
        // Leaves time for a wrongly repeated download to show up in the request list.
        StepSeconds(0.5f);
        EXPECT_FALSE(RemoteSmallData().GetActiveBackgroundSprite()) << "launch " << launch;
    }
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("refused")).Times(3)) << "one line for each picture";
    std::vector<std::string> fetched;
    for (const LoopbackServer::Received& request : server.Requests()) {
        fetched.push_back(request.target);
    }
    // The downloads may reach the server in either order.
    EXPECT_THAT(fetched, testing::UnorderedElementsAre("/fresh", "/long"));
    EXPECT_FALSE(fs::exists(Folder() / "cached.image") || fs::exists(Folder() / "fresh.image") ||
                 fs::exists(Folder() / "long.image"));
    EXPECT_EQ(ReadWholeFile(Folder() / "cached.image.refused"), huge) << "kept as it was";

    // Once the record is done with the names, they may be fetched again.
    DownloadAsset_GetGraphic::RemoveCachedSprite("cached");
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/cached"), "cached");
    EXPECT_TRUE(PlayUntil([this] { return server.Requests().size() == 3; }));
}

TEST_F(RemoteConfigTest, AReplyWhoseLengthIsNotAnnouncedIsRefusedOnceItRunsTooLong) {
    // Sent in chunks, so that the length is known only as the bytes come: a small picture's header followed by bytes
    // without end. A huge picture's header after which the server hangs up is an ordinary failure, tried again.
    httplib::Server chunked;
    // Counted on the server's threads and read on the test's, so it has to be atomic.
    std::atomic<int> requests = 0;
    const auto serve = [&requests](std::string head, bool isEndless) {
        // `head` and `isEndless` are copied, since the handler and its provider run long after
        // this call has returned.
        return [&requests, head, isEndless](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_chunked_content_provider(
                "image/png", [head, isEndless](std::size_t offset, httplib::DataSink& sink) {
                    // The header goes out at offset 0. After that the endless reply sends 64 KiB
                    // of zeros at a time, while the other returns false, which breaks off the
                    // transfer.
                    const std::string chunk = offset == 0 ? head : std::string(64 * 1024, '\0');
                    return (offset == 0 || isEndless) && sink.write(chunk.data(), chunk.size());
                });
        };
    };
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so 33 bytes give the picture's size
    // but none of its pixels.
    constexpr std::size_t kHeaderBytes = 33;
    chunked.Get("/endless", serve(CraftZeroPng(8, 8).substr(0, kHeaderBytes), true));
    chunked.Get("/broken", serve(CraftZeroPng(30000, 30000).substr(0, kHeaderBytes), false));
    const int port = chunked.bind_to_any_port("127.0.0.1");
    std::thread serving([&chunked] { chunked.listen_after_bind(); });
    // Also runs when an ASSERT leaves the test early. Destroying a thread that was not joined
    // would end the whole program, so the server is stopped and the thread joined first.
    const ScopeExit stop([&] {
        chunked.stop();
        serving.join();
    });

    for (int launch = 0; launch < 2; ++launch) {
        Launch("{}");
        for (const char* name : {"endless", "broken"}) {
            DownloadAsset_GetGraphic::PrefetchSprite(fmt::format("http://127.0.0.1:{}/{}", port, name), name);
        }
        // The first launch makes two requests. The second adds one, for the broken picture,
        // because the endless one is already refused: 2, then 3.
        ASSERT_TRUE(PlayUntil([&requests, launch] { return requests == launch + 2; })) << "launch " << launch;
        ASSERT_TRUE(PlayUntil([] { return fs::exists(Folder() / "endless.image.refused"); })) << "launch " << launch;
        StepSeconds(0.5f);
    }
    // A download that the second launch started would have reached its server by the time this one is done.
    server.Answer("/picture", 200, CraftZeroPng(1, 1));
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/picture"), "marker");
    ASSERT_TRUE(PlayUntil([] { return fs::exists(Folder() / "marker.image"); }));
    EXPECT_EQ(requests, 3) << "the endless one fetched once, the broken one at each launch";
    EXPECT_FALSE(fs::exists(Folder() / "endless.image") || fs::exists(Folder() / "broken.image") ||
                 fs::exists(Folder() / "broken.image.refused"));
}

TEST_F(RemoteConfigTest, ALinkOrAPipeInThePicturesPlaceIsNeitherReadNorWrittenThrough) {
    Launch("{}");
    Bitmap{.width = 3, .height = 1, .pixels = std::vector<std::uint8_t>(12, 255)}.SavePng(Folder() / "drawn.png");
    const std::string picture = *ReadWholeFile(Folder() / "drawn.png");
    server.Answer("/picture", 200, picture);
    // Lies beside the data folder, not in it, so a changed content would show that the game wrote
    // outside its own folder.
    const fs::path outside = Folder().parent_path() / (Folder().filename().string() + "-outside");
    WriteWholeFile(outside, "the player's own");
    const ScopeExit removeOutside([&] { fs::remove(outside); });

    // The link takes the name under which the download is first written. Opening it for writing
    // would follow it and overwrite the outside file.
    fs::create_symlink(outside, Folder() / "spring.image.part");
    DownloadAsset_GetGraphic::PrefetchSprite(server.Url("/picture"), "spring");
    ASSERT_TRUE(PlayUntil([] { return fs::exists(Folder() / "spring.image"); }));
    EXPECT_EQ(ReadWholeFile(outside), "the player's own");
    EXPECT_FALSE(fs::is_symlink(Folder() / "spring.image"));
    // symlink_status looks at the link itself. A plain exists() follows links and would miss one
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() / "spring.image.part")));
    // The link is moved to another name, not deleted, and the download then goes into a file of
    // its own.
    EXPECT_TRUE(fs::is_symlink(Folder() / "spring.image.part.link-1"));
    ExpectFailure("is a symbolic link, which the game never follows");
    EXPECT_EQ(ReadWholeFile(Folder() / "spring.image"), picture);

    // A link to a good picture is refused all the same: what it leads to is not the game's to read.
    WriteWholeFile(outside, picture);
    fs::create_symlink(outside, Folder() / "linked.image");
    // Opening a pipe that has no writer normally waits for one, so the kind of file must be found
    // out without such a wait.
    ASSERT_EQ(mkfifo((Folder() / "piped.image").c_str(), 0600), 0);
    for (const char* name : {"linked", "piped"}) {
        Ref<Sprite> sprite;
        EXPECT_FALSE(DownloadAsset_GetGraphic::TryGetCachedSprite(name, sprite)) << name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / (name + std::string(".image.refused"))))) << name;
    }
    EXPECT_EQ(ReadWholeFile(outside), picture);
}

TEST_F(RemoteConfigTest, ARemoteConfigFileThatIsNoRegularFileIsRefusedAtOnce) {
    const auto makePipe = [] { ASSERT_EQ(mkfifo((Folder() / "remote-config.json").c_str(), 0600), 0); };
    // Reading /dev/zero never reaches an end, so a reader that waits for one would not return.
    const auto linkToDevice = [] { fs::create_symlink("/dev/zero", Folder() / "remote-config.json"); };
    for (const std::function<void()>& prepare :
         {std::function<void()>(makePipe), std::function<void()>(linkToDevice)}) {
        Launch([&] {
            // The entry of the turn before must go first, since neither mkfifo nor create_symlink
            // replaces an existing one. Removing a link leaves its target alone.
            fs::remove(Folder() / "remote-config.json");
            prepare();
        });
        EXPECT_TRUE(PlayUntilLogged("the remote configs are ignored"));
        // The hour limit keeps its default because nothing was applied.
        EXPECT_EQ(RemoteMonetize().Value().adLimit_Hour, 10);
    }
}

TEST_F(RemoteConfigTest, AnUpdateIsAimedByVersionFragmentOrPlayer) {
    RemoteHolder_Update& update = RemoteUpdate();
    // A null list names nobody and must not break the reading of the record.
    update.ApplyJson(R"({"forcedList": null, "url": "x"})");
    EXPECT_FALSE(update.IsOptionalUpdate() || update.IsForcedUpdate());

    // The optional list names the player by the whole id, the forced list the game by the first
    // three characters of its version. Both can hold at once.
    update.ApplyJson(ToJsonText(UpdateConfig{.optionalList = {PlayerRecord().GetPlayerUid()},
                                             .forcedContainsList = {Application::Version().substr(0, 3)}}));
    EXPECT_TRUE(update.IsOptionalUpdate() && update.IsForcedUpdate());
    EXPECT_THAT(update.GetUpdateUrl(), testing::EndsWith("/app/" + Application::Identifier()));
}

// Needs no running game. The expected values are the share of the second argument that lies above
// an allowance: (8 - 4) / 8 = 0.5 and (3 - 1) / 3 = 2/3, while 2 against an allowance of 4 gives 0
// and nothing negative.
TEST(DifficultyScoreConfig, WeighsOnlyTheLossesBeyondThoseExpected) {
    const PlayerDifficultyScoreConfig config;
    EXPECT_EQ(config.GetOverThresholdEffectFactor(4, 2), 0);
    EXPECT_EQ(config.GetOverThresholdEffectFactor(4, 8), 0.5f);
    // 2/3 has no exact float, so this compares with a small tolerance, where 0 and 0.5 can be
    // compared exactly.
    EXPECT_FLOAT_EQ(config.GetOverThresholdEffectFactor(21, 3), 2.0f / 3);
}
