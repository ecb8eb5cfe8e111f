#include "playtest/Session.hpp"
#include "playtest/Watchdog.hpp"

#include <gmock/gmock.h>
#include <optional>

namespace {

constexpr double kLookEvery = 0.5;

/// A screen with a countdown that ticks by itself and a button; `answers` says whether the button does anything.
struct Screen {
    bool answers = false;
    int countdown = 1000;
    int presses = 0;

    Watchdog::Look Look() const {
        return {.screens = "HomeScene, OfferMenu",
                .parts = {{"saved OfferEnds", static_cast<std::size_t>(countdown)},
                          {"saved Presses", static_cast<std::size_t>(presses)}}};
    }
};

/// Plays the screen as the monkey does: a press and a look, then a rest with a look every half second. Returns the
/// seconds after which it was found stuck, or nothing.
std::optional<double> SecondsUntilStuck(Screen& screen, double seconds) {
    Watchdog::Watch watch;
    try {
        for (double played = 0; played < seconds; played += 6 * kLookEvery) {
            screen.countdown -= 1;
            screen.presses += screen.answers ? 1 : 0;
            watch.LookAfterInput(screen.Look(), kLookEvery, true, "no input has any effect");
            for (int rest = 0; rest < 5; ++rest) {
                screen.countdown -= 1;
                watch.LookAfterIdle(screen.Look(), kLookEvery, true, "no input has any effect");
            }
        }
    } catch (const PlaytestFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("stuck in HomeScene, OfferMenu"));
        return watch.SecondsStill();
    }
    return std::nullopt;
}

TEST(Watchdog, FindsAScreenStuckThoughItsCountdownTicks) {
    Screen screen{.answers = false};
    const auto stuck = SecondsUntilStuck(screen, 3 * Watchdog::kStuckAfter);
    ASSERT_TRUE(stuck);
    EXPECT_GT(*stuck, Watchdog::kStuckAfter);
}

TEST(Watchdog, TakesAScreenThatAnswersInputForAlive) {
    Screen screen{.answers = true};
    EXPECT_FALSE(SecondsUntilStuck(screen, 3 * Watchdog::kStuckAfter));
}

/// A shop beside a part that ticks by itself every `tickEvery` seconds; where it `answers`, every sixth press buys.
struct TickingShop {
    double tickEvery = 1;
    bool answers = false;
    double clock = 0;
    int presses = 0;

    Watchdog::Look Look() const {
        return {.screens = "HomeScene, ShopMenu",
                .parts = {{"saved Tick", static_cast<std::size_t>(clock / tickEvery)},
                          {"saved Bought", static_cast<std::size_t>(answers ? presses / 6 : 0)}}};
    }
};

/// Plays the shop as the monkey does: a press and a short rest, and a long rest whenever the watch asks for one.
/// Returns the seconds played until it was found stuck, or nothing.
std::optional<double> PlayUntilStuck(TickingShop& shop, double seconds) {
    Watchdog::Watch watch;
    const auto look = [&](double passed, bool afterInput) {
        shop.clock += passed;
        afterInput ? watch.LookAfterInput(shop.Look(), passed, true, "stuck")
                   : watch.LookAfterIdle(shop.Look(), passed, true, "stuck");
    };
    try {
        while (shop.clock < seconds) {
            if (watch.WantsLongRest()) {
                watch.BeginLongRest();
                do {
                    look(Watchdog::kLongRestLookEvery, false);
                } while (!watch.IsLongRestOver());
            } else {
                ++shop.presses;
                look(0.3, true);
            }
            look(0.2, false);
        }
    } catch (const PlaytestFailure&) {
        return shop.clock;
    }
    return std::nullopt;
}

TEST(Watchdog, FindsAShopStuckBesideWhatTicksEveryFewSecondsAndTakesOneThatAnswersForAlive) {
    for (const double tickEvery : {0.5, 3.0, 5.0, 10.0}) {
        SCOPED_TRACE(testing::Message() << "ticking every " << tickEvery << " s");
        TickingShop dead{.tickEvery = tickEvery};
        const auto stuck = PlayUntilStuck(dead, 5 * Watchdog::kStuckAfter);
        ASSERT_TRUE(stuck);
        EXPECT_LT(*stuck, Watchdog::kStayBeforeLongRest + Watchdog::kLongestRestSeconds + Watchdog::kStuckAfter + 5);
        TickingShop working{.tickEvery = tickEvery, .answers = true};
        EXPECT_FALSE(PlayUntilStuck(working, 5 * Watchdog::kStuckAfter));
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
