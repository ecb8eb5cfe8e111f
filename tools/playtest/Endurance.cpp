/*
 * Plays levels in one unbroken session and fails if resident memory has grown too much by the last
 * reading. RunEndurance takes a first reading after a fixed number of levels, then one after each
 * further batch, with PlayThrough doing the playing and printing. One Journey serves all batches,
 * so whatever the game piles up is carried from one reading to the next.
 */
#include "playtest/Endurance.hpp"

#include "content/match3/LevelAssets.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/device/CommandLine.hpp"
#include "playtest/Journey.hpp"
#include "playtest/Memory.hpp"
#include "playtest/Script.hpp"

#include <fmt/format.h>

namespace {

constexpr int kDefaultLastLevel = 200;
constexpr int kLevelsPerReading = 20;
// A ratio of the last reading to the first: 300 MB at first allows up to 330 MB at the end.
constexpr double kMostGrowth = 1.1;
/// Drawing is slow, but textures and glyphs are loaded only for what is drawn.
constexpr int kFramesPerPicture = 1800;

/// Returns the resident megabytes once the player is home again from `level`.
double PlayThrough(Session& session, Journey& journey, int level) {
    // The number is that of the level to play next, so a reading for level 20 waits until it is
    // 21. A lost level leaves it unchanged, and the round goes on.
    while (LevelHolder().GetLevelNum() <= level) {
        const int current = LevelHolder().GetLevelNum();
        journey.PlayUntil([&] { return LevelHolder().GetLevelNum() > current && Target("PlayButton").IsReachable(); });
    }
    fmt::print("{:>5}  {:>7.0f}  {:>7.1f}  {:>11.1f}\n", level, session.SecondsPlayed() / 60, HeapMegabytes(),
               ResidentMegabytes());
    std::fflush(stdout);
    return ResidentMegabytes();
}

}  // namespace

bool RunEndurance(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int lastLevel = commandLine.TakeInt("--to", kDefaultLastLevel);
    commandLine.Finish();
    // With 39 the loop below would make no pass, and the first reading would be compared with
    // itself.
    if (lastLevel < 2 * kLevelsPerReading) {
        throw UsageError(
            fmt::format("--to needs {} or more, to compare a reading with a later one", 2 * kLevelsPerReading));
    }

    Session session(options);
    session.aroundFrame = [&session, frames = 0](const std::function<void()>& step) mutable {
        step();
        if (++frames % kFramesPerPicture == 0) {
            session.Display().DrawFrame();
        }
    };
    fmt::print("level  minutes  heap MB  resident MB\n");
    return session.Attempt(fmt::format("endurance --to {}", lastLevel), [&] {
        session.Launch();
        Journey journey(session, {.staysOpen = true});
        const double first = PlayThrough(session, journey, kLevelsPerReading);
        double last = first;
        // Only full batches are played: `--to 50` takes readings at 20 and 40 and stops there.
        for (int level = 2 * kLevelsPerReading; level <= lastLevel; level += kLevelsPerReading) {
            last = PlayThrough(session, journey, level);
        }
        Expect(last <= first * kMostGrowth, fmt::format("memory grew from {:.1f} to {:.1f} MB", first, last));
    });
}
