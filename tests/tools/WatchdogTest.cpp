#include "playtest/Session.hpp"
#include "playtest/Watchdog.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <optional>
#include <random>
#include <vector>

namespace {

/// A menu on which nothing answers, beside a countdown that ticks by itself every `period` seconds and controls that
/// change by themselves every ten. Where it `answers`, one press in three changes the controls as well.
struct TickingScreen {
    double period;
    bool answers = false;
    double phase = 0;
    std::size_t moves = 0;

    Watchdog::Look LookAt(double seconds) const {
        const auto ticks = [&](double every) {
            return static_cast<std::size_t>(std::floor((seconds + phase) / every));
        };
        return {.screens = "HomeScene, OfferMenu",
                .parts = {{"saved OfferEnds", ticks(period)}, {"controls", (moves << 32) + ticks(10)}}};
    }
};

/// Plays the screen as the monkey does, with chances drawn from the seed: an antic and a look, then a short wait and a
/// look. One antic in ten is a rest instead, with a look once the last antic has settled and then every few tenths of
/// a second. Returns the seconds after which the screen was found stuck, or nothing.
std::optional<double> SecondsUntilStuck(TickingScreen screen, unsigned seed, double seconds) {
    std::mt19937 chance(seed);
    const auto range = [&](double low, double high) { return low + (high - low) * (chance() / 4294967296.0); };
    const auto oneIn = [&](unsigned times) { return chance() % times == 0; };
    screen.phase = range(0, screen.period);
    Watchdog::Watch watch;
    double played = 0;
    const auto look = [&](double span, bool afterInput) {
        played += span;
        const Watchdog::Look seen = screen.LookAt(played);
        afterInput ? watch.LookAfterInput(seen, span, true, "no input has any effect")
                   : watch.LookAfterIdle(seen, span, true, "no input has any effect");
    };
    try {
        while (played < seconds) {
            if (oneIn(10)) {
                look(Watchdog::kSettleSeconds, false);
                const double rest = oneIn(6) ? range(5, 7.5) : range(2, 3);
                for (double rested = 0; rested < rest;) {
                    const double span = range(0.25, 0.5);
                    rested += span;
                    look(span, false);
                }
                look(0, true);
            } else {
                screen.moves += screen.answers && oneIn(3) ? 1 : 0;
                look(range(0.05, 0.25), true);
            }
            look(range(0.02, 0.4), false);
        }
    } catch (const PlaytestFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("stuck in HomeScene, OfferMenu"));
        EXPECT_GT(watch.SecondsStill(), Watchdog::kStuckAfter);
        return played;
    }
    return std::nullopt;
}

TEST(Watchdog, FindsAScreenStuckBesideWhatTicksByItselfAndOnlyThen) {
    // However fast or slowly the countdown ticks. Where it happens to tick around input more often than untouched for
    // a while, being found stuck takes longer.
    constexpr double kPeriods[] = {0.5, 1, 2, 3, 5, 7, 10, 20, 40};
    constexpr unsigned kSeeds = 20;
    constexpr double kPlayed = 10 * Watchdog::kStuckAfter;
    for (const double period : kPeriods) {
        SCOPED_TRACE(testing::Message() << "ticking every " << period << " s");
        std::vector<double> found;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            found.push_back(SecondsUntilStuck({.period = period}, seed, kPlayed).value_or(kPlayed));
            EXPECT_FALSE(SecondsUntilStuck({.period = period, .answers = true}, seed, kPlayed)) << "seed " << seed;
        }
        std::ranges::sort(found);
        EXPECT_LE(found[kSeeds / 2], 2 * Watchdog::kStuckAfter);
        EXPECT_LT(found.back(), kPlayed);
    }
}

TEST(Watchdog, TakesAnEffectThatComesAfterTheInputForAnEffect) {
    // The press counts only as what it set off lands, while the game runs on untouched, and settles before the next.
    Watchdog::Watch watch;
    int presses = 0;
    const auto look = [&] { return Watchdog::Look{.screens = "LevelScene", .parts = {{"board", presses}}}; };
    for (double played = 0; played < 3 * Watchdog::kStuckAfter; played += 2) {
        watch.LookAfterInput(look(), 0.5, true, "stuck");
        ++presses;
        watch.LookAfterIdle(look(), 1.5, true, "stuck");
    }
    EXPECT_LT(watch.SecondsStill(), Watchdog::kStuckAfter);
}

TEST(Watchdog, TakesMovesOnTheNextBoardAfterOneHasEndedAndGoneByItself) {
    // A help level's board is won by a cascade after the last input had settled, then leaves, and the next one comes.
    Watchdog::Watch watch;
    std::optional<int> board = 12;
    int moves = 0;
    const auto look = [&] {
        Watchdog::Look seen{.screens = "HelpLevelScene"};
        if (board) {
            seen.parts["board"] = static_cast<std::size_t>(*board);
        }
        return seen;
    };
    watch.LookAfterInput(look(), 0.3, true, "stuck");
    watch.LookAfterIdle(look(), 1, true, "stuck");
    board = -1;
    watch.LookAfterIdle(look(), 1.3, true, "stuck");
    board.reset();
    watch.LookAfterIdle(look(), 1.2, true, "stuck");
    for (double played = 0; played < 3 * Watchdog::kStuckAfter; played += 2) {
        board = ++moves;
        watch.LookAfterInput(look(), 0.5, true, "stuck");
        watch.LookAfterIdle(look(), 1.5, true, "stuck");
    }
    EXPECT_LT(watch.SecondsStill(), Watchdog::kStuckAfter);
}

}  // namespace
