#pragma once

#include "playtest/Gardener.hpp"
#include "playtest/Session.hpp"

#include <map>
#include <set>

/// Plays a new install as someone would who likes the game and never pays: follows every tutorial, claims what is
/// offered, looks into each button of the HUD once a day, merges whatever can be merged, and waits when the hearts run
/// out.
class Journey {
public:
    struct Habits {
        /// After so many chores the garden is left alone.
        int mostChores = std::numeric_limits<int>::max();
        /// Rests with the game in the background instead of closing it.
        bool staysOpen = false;
    };

    explicit Journey(Session& session) : Journey(session, {}) {}
    Journey(Session& session, Habits habits) : session_(session), habits_(habits), gardener_(session) {}

    /// Tells how the player stands after each level. Throws PlaytestFailure at a dead end.
    void PlayThrough(int lastLevel);
    /// Plays on without a word, and throws PlaytestFailure when that takes longer than anyone would try.
    void PlayUntil(const std::function<bool()>& hasArrived);

    /// Who does the chores, and the lessons' moves in the garden.
    Gardener& Gardening() { return gardener_; }

private:
    void NoteScreens();
    /// Does the one thing that the screen calls for.
    void Act();
    bool PlayBoard();
    bool FollowGardenLesson();
    bool AnswerScreen();
    bool DoChore();
    bool LookIntoButton();
    void Tap(const SceneObject& control);
    void Rest(TimeSpan duration);
    void Report(int level);

    Session& session_;
    Habits habits_;
    Gardener gardener_;
    /// In seconds played.
    double lastProgress_ = 0;
    std::map<int, int> triesAtLevel_;
    int choresDone_ = 0;
    std::set<std::string> buttonsTried_;
    std::set<std::string> screensSeen_;
    std::vector<std::string> news_;
};

/// `playtest journey`. Returns whether all went well.
bool RunJourney(CommandLine& commandLine);
