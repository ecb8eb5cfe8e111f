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
    explicit Journey(Session& session) : session_(session), gardener_(session) {}

    /// Tells how the player stands after each level. Throws PlaytestFailure at a dead end.
    void PlayThrough(int lastLevel);

private:
    void NoteScreens();
    /// Does the one thing that the screen calls for.
    void Act();
    bool PlayBoard();
    bool FollowGardenLesson();
    bool AnswerScreen();
    bool LookIntoButton();
    void Tap(const SceneObject& control);
    void Rest(TimeSpan duration);
    void Report(int level);

    Session& session_;
    Gardener gardener_;
    /// In seconds played.
    double lastProgress_ = 0;
    std::map<int, int> triesAtLevel_;
    std::set<std::string> buttonsTried_;
    std::set<std::string> screensSeen_;
    std::vector<std::string> news_;
};

/// `playtest journey`. Returns whether all went well.
bool RunJourney(CommandLine& commandLine);
