#include "playtest/Bench.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/sample/GroveFight.hpp"
#include "content/sample/SampleScenes.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/powerups/combos/SweepingCombos.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/AllocationCounter.hpp"
#include "playtest/BenchJson.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Script.hpp"

#include <array>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kLateLevel = 40;
constexpr double kMillisecondsPerSecond = 1000;
/// The frames' figures are those of this screen, drawn by the software driver.
constexpr Vector2Int kScreenSize{540, 960};
constexpr const char* kSoftwareRenderer = "llvmpipe";

/// Has the system's OpenGL draw with its software rasteriser, as on a machine without a graphics card. It is read when
/// the driver loads, so this comes before the first window.
void ChooseSoftwareDriver() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", kSoftwareRenderer, 1);
    // Told to draw nothing, the driver would still give the rasteriser's name.
    unsetenv("GALLIUM_NOOP");
}

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

template <class Work>
double SecondsTakenBy(Work work, clockid_t clock = CLOCK_MONOTONIC) {
    const double start = Read(clock);
    work();
    return Read(clock) - start;
}

/// By the kernel's record, so that loading the libraries counts.
double SecondsSinceProcessStart() {
    constexpr int kStartTimeField = 19;
    const std::string status = Paths::ReadFile("/proc/self/stat");
    const double ticks = std::stod(Strings::Words(status.substr(status.rfind(')') + 1)).at(kStartTimeField));
    return Read(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// What the process holds in memory now.
double ResidentMegabytes() {
    const std::vector<std::string> pages = Strings::Words(Paths::ReadFile("/proc/self/statm"));
    return std::stod(pages.at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

struct Frame {
    /// Game logic, layout and batching.
    double logicSeconds;
    double wholeSeconds;
    /// In the whole frame: its steps, batching and drawing. Both 0 where allocations cannot be counted.
    double ourAllocations;
    double theirAllocations;
};

using Frames = std::vector<Frame>;

std::vector<double> Column(const Frames& frames, double Frame::* figure) {
    std::vector<double> column;
    for (const Frame& frame : frames) {
        column.push_back(frame.*figure);
    }
    return column;
}

/// What a level's board gives each frame to step and to draw, as its file tells: one for each cell, one more for an
/// obstacle or a powerup in it, one for each layer of the floor under it and one for a cover over it. What falls in
/// later, and how the obstacles move, are not counted.
int WeightOf(const ScriptableLevelData& level) {
    int weight = 0;
    for (const ColumnData& column : level.levelData.gridData.grid) {
        for (const CellData& cell : column.column) {
            weight += (cell.itemData.type != ItemTypeEnum::Hole) + (cell.itemData.type > ItemTypeEnum::Dot) +
                      (cell.underlayData.type != UnderlayTypeEnum::Empty) * cell.underlayData.count +
                      (cell.overlayData.type != OverlayTypeEnum::Empty);
        }
    }
    return weight;
}

/// Turns two free pieces, one above the other, into colour clearers, and says where the upper one is.
Vector2Int PlantColorClearers(GridData& grid) {
    const auto isFree = [&](int x, int y) {
        const CellData& cell = grid.Item(x, y);
        return cell.itemData.type == ItemTypeEnum::Dot && cell.overlayData.type == OverlayTypeEnum::Empty;
    };
    for (int y = 0; y + 1 < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (isFree(x, y) && isFree(x, y + 1)) {
                grid.Item(x, y).itemData.type = grid.Item(x, y + 1).itemData.type = ItemTypeEnum::ColorClearer;
                return {x, y};
            }
        }
    }
    throw PlaytestFailure("the heaviest level has no room for a combo");
}

/// Among all the levels that the level scene plays, the first of those that weigh most.
ScriptableLevelData& HeaviestLevel() {
    // The help levels' boards are not among them: each is seven cells by six, and is played in a scene of its own.
    std::vector<Ref<ScriptableLevelData>> levels = Levels().preLoopLevels;
    levels.insert(levels.end(), Levels().loopLevels.begin(), Levels().loopLevels.end());
    return **std::ranges::max_element(levels, std::ranges::less(), [](const auto& level) { return WeightOf(*level); });
}

void Play(Session& session, std::string_view command) {
    RunCommand(session, Arguments(Strings::Words(command), {}));
}

/// Answers whatever greets the player at home.
void DismissMenus(Session& session) {
    constexpr int kMostRounds = 30;
    for (int round = 0; round < kMostRounds; ++round) {
        session.Wait(2);
        if (!MergeMenuManager::instance->HasMenuInQueue()) {
            return;
        }
        Play(session, "if ClaimDaily tap ClaimDaily");
        Play(session, "if Close tap Close");
    }
    throw PlaytestFailure("the home scene's menus do not close");
}

class Bench {
public:
    explicit Bench(Session& session) : session_(session), countsAllocations_(CountAllocations().has_value()) {}

    void Run() {
        session_.Launch();
        Window& window = session_.Display();
        window.DrawFrame();
        firstFrameSeconds_ = SecondsSinceProcessStart();
        mostDrawCalls_ = window.DrawCallCount();
        renderer_ = window.RendererName();
        session_.Quit();

        PrepareLateGame(session_, kLateLevel);
        MeasureGarden();
        MeasureHeaviestLevel();
        session_.Quit();
        MeasureSpeed();
        // The game's own peak, before the large texts below are read and before the rounds of resizes load the art at
        // full size, which no other stretch needs.
        peakMegabytes_ = PeakMegabytes();
        jsonReading_ = MeasureJsonReading();
        MeasureRestAndResizes();
        MeasureOrchard();
        MeasureGrove();
    }

    /// Null where the figure was not measured, as `Omissions` tells.
    Json::Members Figures() const {
        const auto worst = [this](double Frame::* figure, double share) {
            return std::max(Percentile(Column(garden_, figure), share), Percentile(Column(combo_, figure), share));
        };
        const auto inSoftware = [this](double figure) { return DrawsInSoftware() ? Json(figure) : Json(); };
        return {
            {"logic_share_p99", worst(&Frame::logicSeconds, 0.99) / Session::kFrameTime},
            {"frame_share_p99", inSoftware(worst(&Frame::wholeSeconds, 0.99) / Session::kFrameTime)},
            {"draw_calls_max", mostDrawCalls_},
            {"idle_allocations_per_frame",
             countsAllocations_ ? Json(Percentile(Column(resting_, &Frame::ourAllocations), 0.5)) : Json()},
            {"realtime_factor", realtimeFactor_},
            {"first_frame_ms", firstFrameSeconds_ * kMillisecondsPerSecond},
            {"scene_load_ms_max", Percentile(Column(sceneChanges_, &Frame::wholeSeconds), 1) * kMillisecondsPerSecond},
            {"peak_rss_mb", inSoftware(peakMegabytes_)},
            {"rest_cores", inSoftware(restingCores_)},
            {"resize_growth_mb", inSoftware(afterLastResizes_ - afterFirstResizes_)},
            {"json_array_100k_ms", JsonReadingMilliseconds("objects in an array", 100'000)},
            {"json_object_100k_ms", JsonReadingMilliseconds("members of an object", 100'000)},
            {"orchard_logic_share_p50", Percentile(Column(orchard_, &Frame::logicSeconds), 0.5) / Session::kFrameTime},
            {"orchard_logic_share_p99", Percentile(Column(orchard_, &Frame::logicSeconds), 0.99) / Session::kFrameTime},
            {"orchard_frame_share_p50",
             inSoftware(Percentile(Column(orchard_, &Frame::wholeSeconds), 0.5) / Session::kFrameTime)},
            {"orchard_frame_share_p99",
             inSoftware(Percentile(Column(orchard_, &Frame::wholeSeconds), 0.99) / Session::kFrameTime)},
            {"grove_logic_share_p50", Percentile(Column(grove_, &Frame::logicSeconds), 0.5) / Session::kFrameTime},
            {"grove_logic_share_p99", Percentile(Column(grove_, &Frame::logicSeconds), 0.99) / Session::kFrameTime},
            {"grove_frame_share_p50",
             inSoftware(Percentile(Column(grove_, &Frame::wholeSeconds), 0.5) / Session::kFrameTime)},
            {"grove_frame_share_p99",
             inSoftware(Percentile(Column(grove_, &Frame::wholeSeconds), 0.99) / Session::kFrameTime)},
        };
    }

    /// Why figures are missing, one reason a line.
    std::vector<std::string> Omissions() const {
        std::vector<std::string> reasons;
        if (!DrawsInSoftware()) {
            reasons.push_back(
                fmt::format("frame_share_p99, peak_rss_mb, rest_cores, resize_growth_mb and the orchard's and the "
                            "grove's frame shares "
                            "are the software "
                            "driver's, and the frames were drawn by \"{}\"",
                            renderer_));
        }
        if (!countsAllocations_) {
            reasons.push_back(
                "idle_allocations_per_frame cannot be counted in this build: its allocator is the "
                "sanitizer's, which takes the place of the one that counts");
        }
        return reasons;
    }

    void PrintDetails() const {
        fmt::print("Drawn by {} at {}x{}; the heaviest level was {}; at most {} draw calls in a frame\n", renderer_,
                   kScreenSize.x, kScreenSize.y, levelName_, mostDrawCalls_);
        if (countsAllocations_) {
            const auto median = [this](double Frame::* figure) { return Percentile(Column(resting_, figure), 0.5); };
            fmt::print(
                "On the resting board, allocations in a frame, median: ours {}, the C libraries' and the "
                "driver's on the same thread {}\n",
                median(&Frame::ourAllocations), median(&Frame::theirAllocations));
        }
        fmt::print("Through resizes the process held {:.0f} MB after the first round and {:.0f} MB after the last\n",
                   afterFirstResizes_, afterLastResizes_);
        for (const auto& [name, frames] : {std::pair{"garden and shop", &garden_},
                                           {"resting garden", &restingGarden_},
                                           {"colour combo", &combo_},
                                           {"resting board", &resting_},
                                           {"scene changes", &sceneChanges_},
                                           {"orchard crowd", &orchard_},
                                           {"grove fight", &grove_}}) {
            const auto milliseconds = [&](double Frame::* figure, double share) {
                return Percentile(Column(*frames, figure), share) * kMillisecondsPerSecond;
            };
            fmt::print(
                "{:<16} {:>4} frames; median and 99th percentile: logic {:.2f}, {:.2f} ms; whole {:.1f}, {:.1f} ms\n",
                name, frames->size(), milliseconds(&Frame::logicSeconds, 0.5), milliseconds(&Frame::logicSeconds, 0.99),
                milliseconds(&Frame::wholeSeconds, 0.5), milliseconds(&Frame::wholeSeconds, 0.99));
        }
        fmt::print("In the grove's fight the sling threw {} seeds\n", groveSeeds_);
        for (const JsonReadingFigure& figure : jsonReading_) {
            fmt::print("Reading JSON of {} {} ({} bytes): {:.1f} ms\n", figure.count, figure.shape, figure.bytes,
                       figure.seconds * kMillisecondsPerSecond);
        }
    }

private:
    double JsonReadingMilliseconds(std::string_view shape, std::size_t count) const {
        const auto figure = std::ranges::find_if(
            jsonReading_, [&](const JsonReadingFigure& each) { return each.shape == shape && each.count == count; });
        return figure->seconds * kMillisecondsPerSecond;
    }

    bool DrawsInSoftware() const { return renderer_.starts_with(kSoftwareRenderer); }

    /// Draws and measures every frame that `play` plays.
    Frames Record(const std::function<void()>& play) {
        Frames frames;
        session_.aroundFrame = [&](const std::function<void()>& step) {
            Window& window = session_.Display();
            const std::optional<AllocationCount> before = CountAllocations();
            const double stepping = SecondsTakenBy(std::cref(step));
            const double batching = SecondsTakenBy([&] { window.ComposeFrame(); });
            const double drawing = SecondsTakenBy([&] { window.ShowFrame(); });
            const std::optional<AllocationCount> after = CountAllocations();
            const auto made = [&](std::size_t AllocationCount::* whose) {
                return before && after ? static_cast<double>((*after).*whose - (*before).*whose) : 0;
            };
            frames.push_back({stepping + batching, stepping + batching + drawing, made(&AllocationCount::ours),
                              made(&AllocationCount::theirs)});
            mostDrawCalls_ = std::max(mostDrawCalls_, window.DrawCallCount());
        };
        const ScopeExit unhook([this] { session_.aroundFrame = nullptr; });
        play();
        return frames;
    }

    /// With the first moments in the new scene, when its pictures are loaded.
    void ChangeScene(const char* name) {
        const Frames frames = Record([&] {
            Scenes::Load(name);
            session_.Wait(1);
        });
        sceneChanges_.insert(sceneChanges_.end(), frames.begin(), frames.end());
    }

    /// Plays with every frame drawn, as the game draws them, and keeps no figures: what is measured next follows
    /// frames that the player saw, not a stretch of frames that nobody drew.
    void ShowWhilePlaying(const std::function<void()>& play) { Record(play); }

    void MeasureGarden() {
        ShowWhilePlaying([&] { session_.Wait(0.5f); });
        ChangeScene(SceneNames::kHome);
        for (const auto& cell : MergeGridMaster::instance->FindAllEmptyCells()) {
            cell->CreateRandomItemForStart(Random::Range(1, 4));
        }
        ShowWhilePlaying([&] {
            DismissMenus(session_);
            session_.Wait(1);
        });
        garden_ = Record([&] {
            Play(session_, "wheel 0.5,0.5 -8");
            Play(session_, "wait 3");
            Play(session_, "tap ShopButton");
            Play(session_, "wait 1");
            // Open by now, so that this adds no frames; the scroll below is the shop's.
            Play(session_, "wait-for RareTab 1");
            Play(session_, "drag 0.5,0.8 0.5,0.3 1");
            Play(session_, "wait 3");
        });
    }

    /// Leaves the garden alone for a while. Then turns the window again and again through shapes from tall to wide,
    /// small and large, drawing each for a moment, and notes what the process holds after the first round and after
    /// the last.
    void MeasureRestAndResizes() {
        constexpr int kRounds = 12;
        Play(session_, "launch HomeScene");
        ShowWhilePlaying([&] {
            DismissMenus(session_);
            session_.Wait(1);
        });
        restingGarden_ = Record([&] { session_.Wait(5); });
        restingCores_ = CoresAtRest();
        constexpr std::array<Vector2Int, 6> kShapes{
            {{800, 800}, {1260, 540}, {540, 1260}, {1080, 1920}, {720, 960}, kScreenSize}};
        for (int round = 0; round < kRounds; ++round) {
            for (const Vector2Int& shape : kShapes) {
                Screen::SetSize(shape.x, shape.y);
                ShowWhilePlaying([&] { session_.Wait(0.25f); });
            }
            if (round == 0) {
                afterFirstResizes_ = ResidentMegabytes();
            }
        }
        afterLastResizes_ = ResidentMegabytes();
        session_.Quit();
    }

    /// How many of the machine's cores the game keeps busy on its own frame loop, as the clock on the wall runs,
    /// once it has been left alone long enough to rest: the driver's threads, its sleep between frames and all.
    double CoresAtRest() {
        constexpr double kSecondsMeasured = 4;
        const double start = Read(CLOCK_MONOTONIC);
        double measuredFrom = 0;
        double processorFrom = 0;
        session_.PlayInRealTime([&] {
            const double now = Read(CLOCK_MONOTONIC);
            if (measuredFrom == 0 && now - start > Application::kSecondsToRest + 0.5) {
                measuredFrom = now;
                processorFrom = Read(CLOCK_PROCESS_CPUTIME_ID);
            }
            return measuredFrom == 0 || now - measuredFrom < kSecondsMeasured;
        });
        return (Read(CLOCK_PROCESS_CPUTIME_ID) - processorFrom) / (Read(CLOCK_MONOTONIC) - measuredFrom);
    }

    /// The sample's orchard in 3D, with a crowd in it: walkers that keep out of each other's way on the navigation
    /// mesh, crates that fall and settle, and birds in flight.
    void MeasureOrchard() {
        constexpr int kWalkers = 150;
        constexpr int kCrates = 300;
        constexpr int kBirds = 200;
        Play(session_, fmt::format("launch {}", SampleScenes::kOrchard));
        SampleScenes::AddCrowd(kWalkers, kCrates, kBirds);
        // The crates land and the walkers set off; then the crates come to rest while the walkers crowd the gate.
        ShowWhilePlaying([&] { session_.Wait(0.5f); });
        orchard_ = Record([&] { session_.Wait(6); });
        session_.Quit();
    }

    /// The sample's grove at its busiest: every crow in the field at once, the keeper's sling throwing every frame, and
    /// the oranges of every crow on the ground.
    void MeasureGrove() {
        Play(session_, "launch SampleGroveScene");
        ShowWhilePlaying([&] {
            Play(session_, "tap Start");
            session_.Wait(0.5f);
        });
        const SampleGrove::Rush rush = SampleGrove::RushAll();
        Expect(rush.crows > 0 && rush.oranges > 0,
               fmt::format("the grove rushed {} crows with {} oranges", rush.crows, rush.oranges));
        grove_ = Record([&] { session_.Wait(4); });
        groveSeeds_ = rush.sling ? rush.sling->seedsThrown : 0;
        session_.Quit();
    }

    void MeasureHeaviestLevel() {
        ScriptableLevelData& heaviest = HeaviestLevel();
        const int index = Levels().GetAbsoluteLevelIndex(heaviest);
        levelName_ = fmt::format("{}, number {} in the order of play", heaviest.Name(), index + 1);
        const Vector2Int upper = PlantColorClearers(heaviest.levelData.gridData);
        SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, index);
        LevelHolder().OnStartLevel();
        ChangeScene(SceneNames::kLevel);

        BoardPlayer player(session_);
        ShowWhilePlaying([&] { session_.Wait(3); });
        resting_ = Record([&] { session_.Wait(5); });
        combo_ = Record([&] { PlayColorCombo(player, upper); });
    }

    /// Swaps the colour clearer at `upper` with the one below it, and makes sure that the board made of them the combo
    /// of two, and only that.
    void PlayColorCombo(BoardPlayer& player, Vector2Int upper) {
        constexpr float kComboSeconds = 8;
        const Vector2Int lower = upper + Vector2Int(0, 1);
        std::vector<std::string> combos;
        SubscriptionScope scope;
        PowerupCombo::Applying.Add(scope, [&](PowerupCombo& combo) {
            combos.push_back(fmt::format("{} at {} and {}", TypeName(typeid(combo)), *combo.cellA, *combo.cellB));
        });
        player.Swap(upper, lower);
        session_.Wait(kComboSeconds);
        Expect(player.Runner().UsedLimit() == 1, "the swap of two colour clearers did not cost a move");
        const std::string expected =
            fmt::format("{} at ({}, {}) and ({}, {})", TypeName(typeid(PowerupCombo_ColorColor)), upper.x, upper.y,
                        lower.x, lower.y);
        Expect(combos == std::vector{expected},
               fmt::format("the swap of two colour clearers made [{}], not {}", fmt::join(combos, "; "), expected));
        Expect(!PowerupCombo_ColorAny::IsApplying(),
               fmt::format("the combo was still at work {} seconds after the swap", kComboSeconds));
    }

    void MeasureSpeed() {
        constexpr int kLevelCount = 10;
        const double playedBefore = session_.SecondsPlayed();
        const double spent = SecondsTakenBy(
            [&] {
                for (int level = kLateLevel; level < kLateLevel + kLevelCount; ++level) {
                    Play(session_, fmt::format("level {}", level));
                    Play(session_, "play-moves");
                    session_.Quit();
                }
            },
            CLOCK_THREAD_CPUTIME_ID);
        realtimeFactor_ = (session_.SecondsPlayed() - playedBefore) / spent;
    }

    Session& session_;
    const bool countsAllocations_;
    std::string renderer_;
    std::string levelName_;
    int mostDrawCalls_ = 0;
    Frames garden_;
    Frames restingGarden_;
    Frames resting_;
    Frames combo_;
    Frames sceneChanges_;
    Frames orchard_;
    Frames grove_;
    int groveSeeds_ = 0;
    double firstFrameSeconds_ = 0;
    double realtimeFactor_ = 0;
    double peakMegabytes_ = 0;
    double restingCores_ = 0;
    double afterFirstResizes_ = 0;
    double afterLastResizes_ = 0;
    std::vector<JsonReadingFigure> jsonReading_;
};

}  // namespace

bool RunBench(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const bool wantsJson = commandLine.TakeFlag("--json");
    commandLine.Finish();
    if (options.size != kScreenSize) {
        throw UsageError(fmt::format("the bench draws at {}x{}", kScreenSize.x, kScreenSize.y));
    }

    ChooseSoftwareDriver();
    Session session(options);
    Bench bench(session);
    if (!session.Attempt("bench", [&] { bench.Run(); })) {
        return false;
    }
    bench.PrintDetails();
    const Json::Members figures = bench.Figures();
    for (const auto& [name, value] : figures) {
        fmt::print("{:<28} {}\n", name, value.IsNull() ? "not measured" : fmt::format("{:.4g}", value.AsNumber()));
    }
    for (const std::string& reason : bench.Omissions()) {
        fmt::print(stderr, "Not measured: {}\n", reason);
    }
    if (wantsJson) {
        fmt::print("{}\n", Json::Object(figures).ToString());
    }
    return true;
}
