#pragma once

#include <string_view>

/// Notices when input has had no effect for a minute: on the game as a whole, or on a board whose buttons still work.
class Watchdog {
public:
    static constexpr double kStuckAfter = 60;

    /// Call it after every input. Throws PlaytestFailure when the game is stuck.
    void Check(double secondsPlayed);

    bool HasBarked() const { return hasBarked_; }
    /// The board has stood still for a while, and should not be left before it is known why.
    bool IsBoardSuspect() const { return board_.secondsStill > kStuckAfter / 4; }
    /// Nothing has changed for half the time: before it is called stuck, every control should have been tried.
    bool IsGameSuspect() const { return game_.secondsStill > kStuckAfter / 2; }

private:
    struct Watch {
        std::size_t digest = 0;
        double secondsStill = 0;
    };

    void Update(Watch& watch, std::string_view state, double seconds, std::string_view complaint);

    Watch game_;
    Watch board_;
    double lastCheck_ = 0;
    bool hasBarked_ = false;
};
