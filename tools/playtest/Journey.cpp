/*
 * Plays the game from its launch through the levels by looking at what is on screen, doing one
 * thing about it, waiting half a second and looking again. Act picks that one thing from a fixed
 * order of attempts, where the first that finds something to do ends the turn. PlayThrough
 * measures a dead end by the time since the last progress, which playing a board also renews,
 * whereas PlayUntil counts its turns. RunJourney wraps a whole run in one session and prints a
 * table with a row for each level passed.
 */
#include "playtest/Journey.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "framework/tutorial/TutorialProvider.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Canvas.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Script.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

#include <fmt/format.h>

using namespace DrelkAssets::Tutorial;

namespace {

constexpr int kDefaultLastLevel = 25;
constexpr int kLevelsADay = 8;
constexpr float kSecondsToLook = 0.5f;
/// Menus take their time to come up by themselves.
constexpr float kSecondsToArrive = 4;
/// Without a new scene, a board played or a star earned.
constexpr float kSecondsToDeadEnd = 300;
constexpr int kMostTriesAtLevel = 30;

/// How the names of the buttons that lead on begin, the most welcome first.
constexpr std::string_view kAnswers[] = {"Claim",     "FinishAd",   "HelpPesteh", "NextPanel", "Task_",
                                         "Retry",     "Join",       "SetOut",     "LeaveRoad", "FinishRace",
                                         "StartHelp", "StartLevel", "Close"};

// Null means that no usable control matches, which callers take as the screen not offering it.
SceneObject* FindControl(const std::function<bool(const std::string& name)>& isWanted) {
    const std::vector<SceneObject*> controls = UsableControls(isWanted);
    return controls.empty() ? nullptr : controls.front();
}

SceneObject* FindControl(std::string_view prefix) {
    return FindControl([prefix](const std::string& name) { return name.starts_with(prefix); });
}

Vector2 MiddleOfScreen() {
    return Screen::Size() / 2.0f;
}

}  // namespace

void Journey::PlayThrough(int lastLevel) {
    session_.Launch();
    std::string scene;
    int stars = 0;
    // The level goes up only when the holder is past it and the Play button is in reach. If the
    // holder says 5 while 3 is still awaited, 3 is reported on this turn and 4 on a later one, so
    // no row is left out.
    for (int level = 1; level <= lastLevel;) {
        NoteScreens();
        Act();
        session_.Wait(kSecondsToLook);

        // The exchange stores the present scene and hands back that of the turn before. When they
        // differ, the stars are not compared, and any earned meanwhile count as progress on the
        // next turn.
        const bool hasArrived = std::exchange(scene, Scenes::ActiveName()) != Scenes::ActiveName();
        if (hasArrived || std::exchange(stars, StarsEarned().intValue()) != StarsEarned().intValue()) {
            lastProgress_ = session_.SecondsPlayed();
        }
        Expect(session_.SecondsPlayed() - lastProgress_ < kSecondsToDeadEnd,
               fmt::format("a dead end before level {}, in {}", level, fmt::join(OpenScreens(), ", ")));

        // Without this wait, Play could be found in reach just before a menu comes up over it.
        if (hasArrived && MergeGridMaster::instance) {
            session_.Wait(kSecondsToArrive);
        }
        if (LevelHolder().GetLevelNum() > level && Target("PlayButton").IsReachable()) {
            Report(level);
            // The old number is tested before it goes up, so the days end after levels 8, 16 and
            // 24.
            if (level++ % kLevelsADay == 0) {
                Rest(TimeSpan::FromDays(1));
                buttonsTried_.clear();
            }
        }
    }
}

// The goal is checked before each act, so nothing is touched if it is already met, and the last of
// the 1500 acts may still meet it. The game must be running beforehand.
void Journey::PlayUntil(const std::function<bool()>& hasArrived) {
    constexpr int kMostActs = 1500;
    for (int acts = 0; !hasArrived(); ++acts) {
        Expect(acts < kMostActs, fmt::format("a dead end in {}", fmt::join(OpenScreens(), ", ")));
        Act();
        session_.Wait(kSecondsToLook);
    }
}

void Journey::NoteScreens() {
    for (const std::string& screen : OpenScreens()) {
        if (screensSeen_.insert(screen).second) {
            news_.push_back(screen);
        }
    }
}

// The order matters: Play comes last, since tapping it earlier would leave chores undone and
// buttons unseen. Where there is no Play button either, a tap in the middle of the screen is the
// answer to whatever is waiting.
void Journey::Act() {
    if (PlayBoard() || FollowGardenLesson() || AnswerScreen()) {
        return;
    }
    if (const SceneObject* play = FindControl("PlayButton"); !play) {
        gardener_.TapAt(MiddleOfScreen());
    } else if (!DoChore() && !LookIntoButton()) {
        Tap(*play);
    }
}

// A board that is still being set up or already finishing is left to the later attempts. Otherwise
// all its moves are made within one turn, and progress is noted afterwards so that a long board
// does not use up the time allowed before a dead end.
bool Journey::PlayBoard() {
    const auto boards = Scenes::FindAll<Match3Runner>();
    if (boards.empty() || !boards.back()->HasGeneratedGrid() || boards.back()->IsFinishing()) {
        return false;
    }
    for (BoardPlayer player(session_); player.PlayMove();) {
    }
    lastProgress_ = session_.SecondsPlayed();
    const int level = LevelHolder().GetLevelNum();
    // Counted by level number over the whole journey: the 30th board at a level still passes, the
    // 31st throws.
    Expect(++triesAtLevel_[level] <= kMostTriesAtLevel, fmt::format("level {} cannot be won", level));
    return true;
}

bool Journey::FollowGardenLesson() {
    // A lesson that stands aside for a menu waits for the menu to be answered.
    const auto* overlay = Scenes::Find<TutorialProvider>();
    if (!MergeTutorialMaster::instance || !overlay || !overlay->IsOccupied() ||
        !overlay->TutorialCanvas().IsActiveAndEnabled()) {
        return false;
    }
    // A lesson that limits dragging names the two cells of its move. Any other is followed by
    // tapping where a shown hand points.
    if (MergeTutorialMaster::IsDraggingLimited()) {
        const auto& drag = MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo;
        gardener_.Drag(*drag.gridCell_pickUp, *drag.gridCell_pickDown);
        return true;
    }
    const auto areas = Scenes::FindAll<TutorialVisibleArea>();
    const auto pointedAt = std::ranges::find_if(areas, [](auto* area) { return area->tutorialHand->IsActiveSelf(); });
    gardener_.TapAt(pointedAt == areas.end() ? MiddleOfScreen() : ScreenPointOf(*(*pointedAt)->circleHolder));
    return true;
}

bool Journey::AnswerScreen() {
    // Once a heart has grown back, the menu is closed like any other.
    if (FindControl("BuyHearts") && !Hearts().HasHeart()) {
        news_.emplace_back("(waited for hearts)");
        Rest(TimeSpan::FromHours(2));
        return true;
    }
    // The search stops at the first prefix that has a control, so at most one tap is made: with a
    // Claim and a Close both usable, Claim is tapped and Close waits for a later turn.
    return std::ranges::any_of(kAnswers, [this](std::string_view prefix) {
        const SceneObject* answer = FindControl(prefix);
        if (answer) {
            Tap(*answer);
        }
        return answer != nullptr;
    });
}

bool Journey::DoChore() {
    // The count is never reset, so the limit holds for the whole journey, not for a day.
    const bool hasWorked = choresDone_ < habits_.mostChores && gardener_.DoChore();
    choresDone_ += hasWorked;
    return hasWorked;
}

bool Journey::LookIntoButton() {
    const SceneObject* button = FindControl([this](const std::string& name) {
        return name.ends_with("Button") && name != "PlayButton" && !buttonsTried_.contains(name);
    });
    if (button) {
        buttonsTried_.insert(button->Name());
        Tap(*button);
    }
    return button != nullptr;
}

void Journey::Tap(const SceneObject& control) {
    session_.Tap(ScreenPointOf(control));
}

// The clock moves while the game is closed or paused, so the game finds the time gone by when it
// comes back.
void Journey::Rest(TimeSpan duration) {
    habits_.staysOpen ? session_.SetPaused(true) : session_.Quit();
    ManualClock::Current().Advance(duration);
    habits_.staysOpen ? session_.SetPaused(false) : session_.Launch();
}

// Reads the grid through its instance, so the garden must be loaded. The news is emptied as it is
// printed.
void Journey::Report(int level) {
    int beds = 0;
    int locks = 0;
    for (const MergeArea* area : Scenes::FindAll<MergeArea>()) {
        beds += area->IsOpened();
        locks += area->GetLockItemCount_remain();
    }
    fmt::print("{:>5}  {:>7.0f}  {:>5}  {:>5}  {:>5}  {:>4}  {:>10}  {:>10}  {}\n", level,
               session_.SecondsPlayed() / 60, Wallet().GetAmount(ShopEnum::Gem), Wallet().GetAmount(ShopEnum::Coin),
               StarsEarned().intValue(), beds, locks, MergeGridMaster::instance->FindAllEmptyCells().size(),
               fmt::join(std::exchange(news_, {}), ", "));
    std::fflush(stdout);
}

bool RunJourney(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int lastLevel = commandLine.TakeInt("--to", kDefaultLastLevel);
    commandLine.Finish();

    fmt::print("level  minutes   gems  coins  stars  beds  locks left  free cells  first seen\n");
    Session session(options);
    return session.Attempt(fmt::format("journey --to {}", lastLevel), [&] {
        Journey(session).PlayThrough(lastLevel);
        session.Wait(kSecondsToArrive);
        fmt::print("The garden: {}\n", session.Screenshot("journey-end").string());
    });
}
