#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

/// Notices when input has had no effect for a minute: on the game as a whole, or on a board whose buttons still work.
///
/// Much changes by itself: countdowns, clocks, hearts that refill, a board that settles. So it looks at the game after
/// each input and again after the game has run on untouched, and what changes untouched nearly as often as around
/// input, with the same screens open, proves nothing about input.
class Watchdog {
public:
    static constexpr double kStuckAfter = 60;
    /// How long what input sets off (a swap, a menu sliding in, a reward in flight) may go on by itself.
    static constexpr double kSettleSeconds = 1;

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
    bool IsBoardSuspect() const { return board_.SecondsStill() > kStuckAfter / 4; }
    /// Nothing has changed for half the time: before it is called stuck, every control should have been tried.
    bool IsGameSuspect() const { return game_.SecondsStill() > kStuckAfter / 2; }

    /// One watch on its own, for what can be judged without a game.
    ///
    /// For each set of open screens it counts, part by part, the spans between two looks in which the part changed:
    /// those of time left untouched once the last input had settled, and those around input, each against how long
    /// such time has lasted there. A change around input shows that the input had an effect if the part changes
    /// clearly more often around input than untouched, or has never been seen to change untouched. A change of the
    /// open screens is judged as a part. So a clock that ticks now and then is soon known for what it is, however
    /// slowly it ticks, while a control that input moves keeps counting though it also changes by itself at times.
    ///
    /// Each change that showed an effect is judged again on every look, by all that has been learned since: a clock
    /// first seen to tick around input stops counting once it has been seen to tick untouched. That raises the
    /// stillness at once only as far as halfway to kStuckAfter, so that there is time to try every control.
    class Watch {
    public:
        /// How much more often than untouched a part must change around input for its changes to count.
        static constexpr double kClearlyMoreOften = 3;
        /// Untouched time counted on top of what has been seen, so that one change in a short rest is not taken for a
        /// fast clock.
        static constexpr double kUntouchedSecondsAssumed = 10;

        /// Judges what changed since the last look as around input. Throws PlaytestFailure with the complaint once
        /// nothing has shown an effect for longer than kStuckAfter of the seconds that were `watched`.
        void LookAfterInput(const Look& look, double seconds, bool watched, std::string_view complaint);
        /// What changes with no input before the last input has had kSettleSeconds to settle is judged as around
        /// input; after that, it is counted as changing by itself.
        void LookAfterIdle(const Look& look, double seconds, bool watched, std::string_view complaint);

        double SecondsStill() const { return secondsStill; }

    private:
        /// How many spans between looks a part changed in.
        struct Changes {
            int untouched = 0;
            int aroundInput = 0;
        };
        /// What was seen with one set of screens open.
        struct Record {
            double untouchedSeconds = 0;
            double secondsAroundInput = 0;
            std::map<std::string, Changes, std::less<>> parts;
        };
        /// A change around input that showed an effect when it was seen, by the watched seconds then. The first look
        /// has none to judge by.
        struct Effect {
            double seconds;
            const Record* record;
            const Changes* changes;

            bool IsShown() const;
        };

        void Learn(const Look& look, double seconds);
        void Judge(const Look& look, double seconds);
        void Pass(double seconds, bool watched, std::string_view complaint);

        Look last;
        bool hasLooked = false;
        double secondsSinceInput = 0;
        std::map<std::string, Record, std::less<>> records;
        double watchedSeconds = 0;
        /// The effects of the last kStuckAfter watched seconds, and the time of the last one before them.
        std::deque<Effect> effects;
        double secondsOfOlderEffect = 0;
        double secondsStill = 0;
    };

private:
    void LookAt(double secondsPlayed, bool afterInput);

    Watch game_;
    Watch board_;
    double lastLook_ = 0;
    bool hasBarked_ = false;
};
