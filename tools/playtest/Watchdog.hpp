#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// Notices when input has had no effect for a minute: on the game as a whole, or on a board whose buttons still work.
///
/// Much changes by itself: countdowns, clocks, hearts that refill, a board that settles. So it looks at the game after
/// each input and again after the game has run on untouched, and what changes untouched is known, for the screens that
/// were open, to prove nothing about input. What changes only every few seconds is seldom seen in the short rests
/// between inputs, so where the same screens stay open for a while, it asks for one long rest there.
class Watchdog {
public:
    static constexpr double kStuckAfter = 60;
    /// How long what input sets off (a swap, a menu sliding in, a reward in flight) may go on by itself.
    static constexpr double kSettleSeconds = 1;
    /// How long the same screens stay open before a long rest is taken with them, and how long after the first one
    /// began the next may begin. Each wait after that is twice the one before, up to kMostBetweenLongRests, as what
    /// changes by itself with those screens is mostly known by then.
    static constexpr double kStayBeforeLongRest = 15;
    static constexpr double kBetweenLongRests = 50;
    static constexpr double kMostBetweenLongRests = 600;
    /// A long rest looks every kLongRestLookEvery seconds for at least kLongRestSeconds, and on while a part has
    /// changed once in it, for as long as what changes every 10 seconds takes to change twice.
    static constexpr double kLongRestLookEvery = 1;
    static constexpr double kLongRestSeconds = 8;
    static constexpr double kLongestRestSeconds = kSettleSeconds + 2 * 10 + kLongRestLookEvery;
    /// Nor does a long rest begin where it could cut the time in which every control is tried, once a watch is
    /// suspect, before it calls stuck.
    static constexpr double kStillestBeforeLongRest = kStuckAfter / 2 - kLongestRestSeconds;

    /// What it looks at: parts of the state of the game, each by name, and the screens that are open.
    struct Look {
        std::string screens;
        std::map<std::string, std::size_t> parts;
    };

    /// The game as it is now: the board, the controls that a tap would work, and the saved values.
    static Look LookAtGame();
    /// The board alone, which may stand still while its buttons work.
    static Look LookAtBoard();

    /// Call it after input. Throws PlaytestFailure when the game is stuck.
    void AfterInput(double secondsPlayed);
    /// Call it after the game has run on with no input since the last call.
    void AfterIdle(double secondsPlayed);

    bool HasBarked() const { return hasBarked_; }
    /// The board has stood still for a while, and should not be left before it is known why.
    bool IsBoardSuspect() const { return board_.secondsStill > kStuckAfter / 4; }
    /// Nothing has changed for half the time: before it is called stuck, every control should have been tried.
    bool IsGameSuspect() const { return game_.secondsStill > kStuckAfter / 2; }

    /// Whether to rest long now.
    bool WantsLongRest() const { return game_.WantsLongRest() && board_.secondsStill <= kStillestBeforeLongRest; }
    /// Call it as the long rest begins, and then AfterIdle for each look until the rest is over.
    void BeginLongRest() { game_.BeginLongRest(); }
    bool IsLongRestOver() const { return game_.IsLongRestOver(); }

    /// One watch on its own, for what can be judged without a game.
    class Watch {
    public:
        /// Input had an effect if anything changed since the last look that time alone has not been seen to change
        /// with these screens open. Throws PlaytestFailure with the complaint once nothing has for longer than
        /// kStuckAfter of the seconds that were `watched`.
        void LookAfterInput(const Look& look, double seconds, bool watched, std::string_view complaint);
        /// What keeps changing between looks with no input, once what the last input set off has had kSettleSeconds
        /// to settle, changes by itself; what changes before that is judged as after input.
        void LookAfterIdle(const Look& look, double seconds, bool watched, std::string_view complaint);

        double SecondsStill() const { return secondsStill; }

        /// The screens have stayed open for kStayBeforeLongRest, no long rest has begun with them for as long as
        /// the last one asks, and nothing has been still for more than kStillestBeforeLongRest.
        bool WantsLongRest() const;
        void BeginLongRest();
        /// The rest has lasted long enough, or the screens have changed.
        bool IsLongRestOver() const;

    private:
        friend class Watchdog;

        void Follow(const Look& look, double seconds);
        void LearnDrift(const Look& before, const Look& after);
        void Judge(const Look& look, double seconds, bool watched, std::string_view complaint);
        void Pass(double seconds, bool watched, std::string_view complaint);

        Look last;
        bool hasLooked = false;
        double secondsSinceInput = 0;
        /// The last look with no input since, taken after the input had settled.
        std::optional<Look> settled;
        /// In how many of the spans between such looks each part has changed, since the input or since the screens
        /// last changed.
        std::map<std::string, int> changesUntouched;
        /// Whether the screens changed in the last of those spans.
        bool haveScreensChangedUntouched = false;
        /// For each set of open screens, the parts that have changed there with no input.
        std::map<std::string, std::set<std::string>, std::less<>> drifting;
        /// The changes from one set of open screens to another that happened with no input.
        std::set<std::pair<std::string, std::string>> driftingScreens;
        double secondsStill = 0;
        /// The seconds of all looks, and those for which the screens now open have been.
        double secondsWatched = 0;
        double secondsInStay = 0;
        /// For each set of screens, how many long rests have begun with them, and when the last one did.
        struct LongRests {
            int taken = 0;
            double lastBegan = 0;
        };
        std::map<std::string, LongRests, std::less<>> longRests;
        std::optional<std::string> longRestScreens;
    };

private:
    void LookAt(double secondsPlayed, bool afterInput);

    Watch game_;
    Watch board_;
    double lastLook_ = 0;
    bool hasBarked_ = false;
};
