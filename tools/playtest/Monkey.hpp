#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/SceneObject.hpp"
#include "playtest/ScreenSeeker.hpp"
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
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Throws PlaytestFailure when the game counts a failure, is stuck, or lets the player spend what they lack.
    /// With `wandersInTime` false, its trips to the background take no time and it leaves the clock alone.
    void Play(float minutes, bool wandersInTime = true);

    bool WasStuck() const { return watchdog_.HasBarked(); }
    /// The scenes, screens and menus that it has seen.
    const std::set<std::string>& Screens() const { return seeker_.Seen(); }
    /// Those that the game has and that it has not seen.
    std::set<std::string> MissedScreens() const { return seeker_.Missed(); }

private:
    struct Antic {
        int weight;
        void (Monkey::*play)();
    };

    void Launch();
    void PlayOneAntic();

    /// The usable controls, but for those that it leaves alone: what would lead away from what it has yet to see, or
    /// undo the round of play.
    std::vector<SceneObject*> TappableControls() const;
    /// In the last tenth of a round, nothing is held back.
    bool IsLateInRound() const;
    bool IsLeftAlone(const SceneObject& control) const;
    /// Whether a finger put down there would land on what it leaves alone, or on something inside it.
    bool IsLeftAloneAt(Vector2 point) const;
    /// The garden's items that it may take up where they show.
    MergeCellList ItemsInReach() const;
    /// Closes a menu that has been open, with nothing else opening, for longer than its patience lasts.
    bool LeaveLingeringMenu();
    void TapControl();
    /// Taps the controls in turn, so that none is left untried.
    void TapNextControl();
    /// Taps the control that it has tried least among those that show with the screens that are open now.
    void TapLeastTriedControl();
    void ReachForWhatHasRunOut();
    void DoubleTapControl();
    void TapAnywhere();
    void DragAnywhere();
    void HoldAnywhere();
    void UseTwoFingers();
    void TurnWheel();
    void Type();
    void MakeMove();
    void MoveOnBoard(Match3Runner& runner);
    /// Spends a move on a match that does as little as it can, so that a board is lost by running out of moves.
    void WasteMove(Match3Runner& runner);
    void MoveInGarden();
    void HoldItem();
    void InterruptDrag();
    void Look();
    void Idle();
    /// Keeps still for about so long, looking on as the game runs.
    void Rest(float seconds);
    void RestLong();
    /// Waits for what it did last to settle, and looks.
    void Settle();
    /// Waits so long untouched, and looks again.
    void WaitAndLook(float seconds);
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
    /// How often it has tapped each control, by path.
    std::map<std::string, int> taps_;
    ScreenSeeker seeker_{session_, chance_, taps_, [this](float seconds) { Rest(seconds); }};
    Watchdog watchdog_;
    /// How often it has tapped each control by the least-tried rule, by path and the screens open around it.
    std::map<std::string, int> triedTaps_;
    /// The board that it plays, and whether it plays that one carelessly or wastefully, to lose it.
    Ref<Match3Runner> board_;
    bool isCareless_ = false;
    bool isWasteful_ = false;
    /// The moves that were left when it last tried to waste one, and how often it has tried with so many left.
    int limitWasted_ = 0;
    int triesToWaste_ = 0;
    std::size_t nextControl_ = 0;
    /// The screens that have been open together since then, and how long it will bear them.
    std::string lingeringIn_;
    double lingeringSince_ = 0;
    float patience_ = 0;
    bool wandersInTime_ = true;
    /// Whether a round of play is going on, in which what it sees is its own doing.
    bool isPlaying_ = false;
    int frames_ = 0;
    double roundBegan_ = 0;
    double roundEnds_ = 0;
};

/// `playtest monkey`. Returns whether all went well.
bool RunMonkey(CommandLine& commandLine);
