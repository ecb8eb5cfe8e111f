#pragma once

#include "platform/core/Random.hpp"
#include "playtest/Session.hpp"
#include "playtest/Watchdog.hpp"

#include <map>
#include <set>

class Match3Runner;

/// Plays at random, and rudely: double taps, stray fingers, interruptions, a wandering clock and stuttering frames.
/// It makes enough sensible moves among them to get through levels and lessons.
class Monkey {
public:
    explicit Monkey(Session& session);

    /// Throws PlaytestFailure when the game counts a failure, is stuck, or lets the player spend what they lack.
    void Play(float minutes);

    bool WasStuck() const { return watchdog_.HasBarked(); }
    /// The scenes, screens and menus that it has seen.
    const std::set<std::string>& Screens() const { return screens_; }

private:
    struct Antic {
        int weight;
        void (Monkey::*play)();
    };

    void Launch();
    void PlayOneAntic();

    void TapControl();
    /// Taps the controls in turn, so that none is left untried.
    void TapNextControl();
    void DoubleTapControl();
    void TapAnywhere();
    void DragAnywhere();
    void HoldAnywhere();
    void UseTwoFingers();
    void TurnWheel();
    void Type();
    void MakeMove();
    void MoveOnBoard(Match3Runner& runner);
    void MoveInGarden();
    void HoldItem();
    void InterruptDrag();
    void Look();
    void Idle();
    void GoToBackground();
    void JumpClock();
    void Restart();
    void Stutter();

    Vector2 AnyPoint();
    std::optional<Vector2> AnyControl();
    bool OneIn(int chances) { return chance_.Range(0, chances) == 0; }

    template <class List>
    const auto& AnyOf(const List& list) {
        return list[chance_.Range(0, static_cast<int>(list.size()))];
    }

    Session& session_;
    /// Its own stream, which a restart of the game does not reset.
    RandomSource chance_;
    std::set<std::string> screens_;
    Watchdog watchdog_;
    /// How often it has tapped each control, by path.
    std::map<std::string, int> taps_;
    std::size_t nextControl_ = 0;
};

/// `playtest monkey`. Returns whether all went well.
bool RunMonkey(CommandLine& commandLine);
