#include "playtest/Watchdog.hpp"

#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Target.hpp"

#include <cmath>
#include <fmt/format.h>

namespace {

std::size_t Digest(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

/// Each board by a number of its own, which no later board takes: a board that ends and goes by itself, as a help
/// level goes on to its next, then proves nothing of the board that follows it.
int NumberOf(Match3Runner& board) {
    static std::vector<std::pair<Ref<Match3Runner>, int>> numbered;
    static int count = 0;
    std::erase_if(numbered, [](const auto& entry) { return !entry.first; });
    const auto known = std::ranges::find(numbered, &board, [](const auto& entry) { return entry.first.Get(); });
    return known != numbered.end() ? known->second : numbered.emplace_back(board, ++count).second;
}

/// Of every board: as a help level goes on to its next board, the last one may still be leaving.
void AddBoards(Watchdog::Look& look) {
    for (Match3Runner* board : Scenes::FindAll<Match3Runner>()) {
        look.parts[fmt::format("board {}", NumberOf(*board))] =
            Digest(fmt::format("{} {} {}", board->UsedLimit(), board->CurrentLimit(), board->IsFinishing()));
    }
}

std::string OpenScreensNow() {
    return fmt::format("{}", fmt::join(OpenScreens(), ", "));
}

/// The parts that differ between two looks, or that only one of them has.
std::set<std::string> ChangedParts(const Watchdog::Look& before, const Watchdog::Look& after) {
    std::set<std::string> changed;
    for (const auto& [name, digest] : after.parts) {
        const auto known = before.parts.find(name);
        if (known == before.parts.end() || known->second != digest) {
            changed.insert(name);
        }
    }
    for (const auto& [name, digest] : before.parts) {
        if (!after.parts.contains(name)) {
            changed.insert(name);
        }
    }
    return changed;
}

}  // namespace

Watchdog::Look Watchdog::LookAtGame() {
    Look look{.screens = OpenScreensNow()};
    AddBoards(look);
    std::string controls;
    for (const SceneObject* control : UsableControls()) {
        controls += control->Path() + '\n';
    }
    look.parts["controls"] = Digest(controls);
    for (const auto& [key, value] : SaveStore().Entries()) {
        look.parts["saved " + key] =
            Digest(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    return look;
}

Watchdog::Look Watchdog::LookAtBoard() {
    Look look{.screens = OpenScreensNow()};
    AddBoards(look);
    return look;
}

void Watchdog::AfterInput(double secondsPlayed) {
    LookAt(secondsPlayed, /*afterInput=*/true);
}

void Watchdog::AfterIdle(double secondsPlayed) {
    LookAt(secondsPlayed, /*afterInput=*/false);
}

void Watchdog::LookAt(double secondsPlayed, bool afterInput) {
    const double seconds = secondsPlayed - std::exchange(lastLook_, secondsPlayed);
    // Under a screen, a board is right to stand still.
    const bool isBoardBare = NewestBoard() && OpenScreens().size() == 1;
    const auto look = [&](Watch& watch, const Look& now, bool watched, std::string_view complaint) {
        afterInput ? watch.LookAfterInput(now, seconds, watched, complaint)
                   : watch.LookAfterIdle(now, seconds, watched, complaint);
    };
    try {
        look(game_, LookAtGame(), true, "no input has any effect");
        look(board_, LookAtBoard(), isBoardBare, "the board takes no move and does not end");
    } catch (const PlaytestFailure&) {
        hasBarked_ = true;
        throw;
    }
}

void Watchdog::Watch::LookAfterInput(const Look& look, double seconds, bool watched, std::string_view complaint) {
    Follow(look, seconds);
    secondsSinceInput = 0;
    settled.reset();
    changesUntouched.clear();
    haveScreensChangedUntouched = false;
    longRestScreens.reset();
    Judge(look, seconds, watched, complaint);
}

void Watchdog::Watch::LookAfterIdle(const Look& look, double seconds, bool watched, std::string_view complaint) {
    Follow(look, seconds);
    const bool isSettling = secondsSinceInput < kSettleSeconds;
    secondsSinceInput += seconds;
    // Until then, what changes may be what the input set off.
    if (isSettling) {
        Judge(look, seconds, watched, complaint);
    } else {
        if (settled) {
            LearnDrift(*settled, look);
        }
        last = look;
        Pass(seconds, watched, complaint);
    }
    if (secondsSinceInput >= kSettleSeconds) {
        settled = look;
    }
}

bool Watchdog::Watch::WantsLongRest() const {
    if (!hasLooked || secondsStill > kStillestBeforeLongRest || secondsInStay < kStayBeforeLongRest) {
        return false;
    }
    const auto rests = longRests.find(last.screens);
    return rests == longRests.end() ||
           secondsWatched - rests->second.lastBegan >=
               std::min(std::ldexp(kBetweenLongRests, rests->second.taken - 1), kMostBetweenLongRests);
}

void Watchdog::Watch::BeginLongRest() {
    longRestScreens = last.screens;
    LongRests& rests = longRests[last.screens];
    ++rests.taken;
    rests.lastBegan = secondsWatched;
}

// A part that has changed once in the rest, and is not known to drift, may change again if the rest goes on.
bool Watchdog::Watch::IsLongRestOver() const {
    if (longRestScreens != last.screens) {
        return true;
    }
    const double rested = secondsWatched - longRests.at(last.screens).lastBegan;
    const auto drifts = drifting.find(last.screens);
    const auto isLearning = [&](const auto& entry) {
        return entry.second == 1 && (drifts == drifting.end() || !drifts->second.contains(entry.first));
    };
    return rested >= kLongestRestSeconds ||
           (rested >= kLongRestSeconds && std::ranges::none_of(changesUntouched, isLearning));
}

void Watchdog::Watch::Follow(const Look& look, double seconds) {
    secondsWatched += seconds;
    secondsInStay = hasLooked && look.screens == last.screens ? secondsInStay + seconds : 0;
}

// What the game does once by itself (a help level going on to its next board, a menu opening as the player comes
// home) is no drift: only what keeps changing, in two spans of time with the same screens open, is. The two need not
// follow each other, as what changes every few seconds is still between. A part that comes or goes is not known to keep
// changing either: a board that ends by itself and then leaves has changed twice, and is gone.
void Watchdog::Watch::LearnDrift(const Look& before, const Look& after) {
    if (before.screens != after.screens) {
        if (haveScreensChangedUntouched) {
            driftingScreens.emplace(before.screens, after.screens);
        }
        haveScreensChangedUntouched = true;
        changesUntouched.clear();
        return;
    }
    haveScreensChangedUntouched = false;
    for (const std::string& part : ChangedParts(before, after)) {
        if (before.parts.contains(part) && after.parts.contains(part) && ++changesUntouched[part] >= 2) {
            drifting[after.screens].insert(part);
        }
    }
}

void Watchdog::Watch::Judge(const Look& look, double seconds, bool watched, std::string_view complaint) {
    bool hasEffect = !hasLooked;
    if (hasLooked) {
        const bool hasNewScreens =
            look.screens != last.screens && !driftingScreens.contains({last.screens, look.screens});
        const auto& drifts = drifting[look.screens];
        const auto& driftsBefore = drifting[last.screens];
        hasEffect = hasNewScreens || std::ranges::any_of(ChangedParts(last, look), [&](const std::string& part) {
                        return !drifts.contains(part) && !driftsBefore.contains(part);
                    });
    }
    last = look;
    hasLooked = true;
    if (hasEffect) {
        secondsStill = 0;
    } else {
        Pass(seconds, watched, complaint);
    }
}

void Watchdog::Watch::Pass(double seconds, bool watched, std::string_view complaint) {
    if (!watched) {
        return;
    }
    secondsStill += seconds;
    if (secondsStill > kStuckAfter) {
        throw PlaytestFailure(fmt::format("stuck in {}: {}", last.screens, complaint));
    }
}
