#include "playtest/Bench.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/AllocationCounter.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Script.hpp"

#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kLateLevel = 40;
constexpr double kMillisecondsPerSecond = 1000;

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
    double drawCalls;
    double allocations;
};

using Frames = std::vector<Frame>;

std::vector<double> Column(const Frames& frames, double Frame::* figure) {
    std::vector<double> column;
    for (const Frame& frame : frames) {
        column.push_back(frame.*figure);
    }
    return column;
}

/// Draws and measures every frame that `play` plays.
Frames Record(Session& session, const std::function<void()>& play) {
    Frames frames;
    session.aroundFrame = [&](const std::function<void()>& step) {
        Window& window = session.Display();
        const std::size_t allocationsBefore = AllocationCount();
        const double stepping = SecondsTakenBy(std::cref(step));
        const double batching = SecondsTakenBy([&] { window.ComposeFrame(); });
        const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
        const double drawing = SecondsTakenBy([&] { window.ShowFrame(); });
        frames.push_back({stepping + batching, stepping + batching + drawing,
                          static_cast<double>(window.DrawCallCount()), allocations});
    };
    play();
    session.aroundFrame = nullptr;
    return frames;
}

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
    explicit Bench(Session& session) : session_(session) {}

    void Run() {
        session_.Launch();
        session_.Display().DrawFrame();
        firstFrameSeconds_ = SecondsSinceProcessStart();
        session_.Quit();

        PrepareLateGame(session_, kLateLevel);
        MeasureGarden();
        MeasureHeaviestLevel();
        session_.Quit();
        MeasureSpeed();
    }

    Json::Members Figures() const {
        const auto worst = [this](double Frame::* figure, double share) {
            return std::max(Percentile(Column(garden_, figure), share), Percentile(Column(combo_, figure), share));
        };
        return {
            {"logic_share_p99", worst(&Frame::logicSeconds, 0.99) / Session::kFrameTime},
            {"frame_share_p99", worst(&Frame::wholeSeconds, 0.99) / Session::kFrameTime},
            {"draw_calls_max", worst(&Frame::drawCalls, 1)},
            {"idle_allocations_per_frame", Percentile(Column(resting_, &Frame::allocations), 0.5)},
            {"realtime_factor", realtimeFactor_},
            {"first_frame_ms", firstFrameSeconds_ * kMillisecondsPerSecond},
            {"scene_load_ms_max", Percentile(Column(sceneChanges_, &Frame::wholeSeconds), 1) * kMillisecondsPerSecond},
            {"peak_rss_mb", PeakMegabytes()},
        };
    }

    void PrintDetails() const {
        for (const auto& [name, frames] : {std::pair{"garden and shop", &garden_},
                                           {"colour combo", &combo_},
                                           {"resting board", &resting_},
                                           {"scene changes", &sceneChanges_}}) {
            const auto milliseconds = [&](double Frame::* figure, double share) {
                return Percentile(Column(*frames, figure), share) * kMillisecondsPerSecond;
            };
            fmt::print(
                "{:<16} {:>4} frames; median and 99th percentile: logic {:.2f}, {:.2f} ms; whole {:.1f}, {:.1f} ms\n",
                name, frames->size(), milliseconds(&Frame::logicSeconds, 0.5), milliseconds(&Frame::logicSeconds, 0.99),
                milliseconds(&Frame::wholeSeconds, 0.5), milliseconds(&Frame::wholeSeconds, 0.99));
        }
    }

private:
    /// With the first moments in the new scene, when its pictures are loaded.
    void ChangeScene(const char* name) {
        const Frames frames = Record(session_, [&] {
            Scenes::Load(name);
            session_.Wait(1);
        });
        sceneChanges_.insert(sceneChanges_.end(), frames.begin(), frames.end());
    }

    /// Plays with every frame drawn, as the game draws them, and keeps no figures: what is measured next follows
    /// frames that the player saw, not a stretch of frames that nobody drew.
    void ShowWhilePlaying(const std::function<void()>& play) { Record(session_, play); }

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
        garden_ = Record(session_, [&] {
            Play(session_, "wheel 0.5,0.5 -8");
            Play(session_, "wait 3");
            Play(session_, "tap ShopButton");
            Play(session_, "wait 1");
            Play(session_, "drag 0.5,0.8 0.5,0.3 1");
            Play(session_, "wait 3");
        });
    }

    void MeasureHeaviestLevel() {
        auto& levels = Levels().preLoopLevels;
        const auto heaviest = std::ranges::max_element(levels, {}, [](const auto& level) { return WeightOf(*level); });
        const Vector2Int upper = PlantColorClearers((*heaviest)->levelData.gridData);
        SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, static_cast<int>(heaviest - levels.begin()));
        LevelHolder().OnStartLevel();
        ChangeScene(SceneNames::kLevel);

        BoardPlayer player(session_);
        ShowWhilePlaying([&] { session_.Wait(3); });
        resting_ = Record(session_, [&] { session_.Wait(5); });
        combo_ = Record(session_, [&] {
            player.Swap(upper, upper + Vector2Int(0, 1));
            session_.Wait(8);
            Expect(player.Runner().UsedLimit() == 1, "the combo did not fire");
        });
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
    Frames garden_;
    Frames resting_;
    Frames combo_;
    Frames sceneChanges_;
    double firstFrameSeconds_ = 0;
    double realtimeFactor_ = 0;
};

}  // namespace

bool RunBench(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const bool wantsJson = commandLine.TakeFlag("--json");
    commandLine.Finish();

    Session session(options);
    Bench bench(session);
    if (!session.Attempt("bench", [&] { bench.Run(); })) {
        return false;
    }
    bench.PrintDetails();
    const Json::Members figures = bench.Figures();
    for (const auto& [name, value] : figures) {
        fmt::print("{:<28} {:.4g}\n", name, value.AsNumber());
    }
    if (wantsJson) {
        fmt::print("{}\n", Json::Object(figures).ToString());
    }
    return true;
}
