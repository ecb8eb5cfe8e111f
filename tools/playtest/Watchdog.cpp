#include "playtest/Watchdog.hpp"

#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Target.hpp"

#include <fmt/format.h>
#include <set>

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

/// Stands among the parts for a change of the open screens to these.
std::string ScreensPart(std::string_view screens) {
    return fmt::format("open screens to {}", screens);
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
    secondsSinceInput = 0;
    const double step = watched ? seconds : 0;
    watchedSeconds += step;
    Judge(look, seconds);
    Pass(step, watched, complaint);
}

void Watchdog::Watch::LookAfterIdle(const Look& look, double seconds, bool watched, std::string_view complaint) {
    const bool isSettling = secondsSinceInput < kSettleSeconds;
    secondsSinceInput += seconds;
    const double step = watched ? seconds : 0;
    watchedSeconds += step;
    // Until then, what changes may be what the input set off.
    isSettling ? Judge(look, seconds) : Learn(look, seconds);
    Pass(step, watched, complaint);
}

// A part that comes or goes untouched is not counted: that happens once (a board that ends by itself and leaves), and
// would make what the next input sets off look usual. Where the screens changed meanwhile, that alone is counted.
void Watchdog::Watch::Learn(const Look& look, double seconds) {
    Record& record = records[last.screens];
    record.untouchedSeconds += seconds;
    if (look.screens != last.screens) {
        ++record.parts[ScreensPart(look.screens)].untouched;
    } else {
        for (const std::string& part : ChangedParts(last, look)) {
            if (last.parts.contains(part) && look.parts.contains(part)) {
                ++record.parts[part].untouched;
            }
        }
    }
    last = look;
}

void Watchdog::Watch::Judge(const Look& look, double seconds) {
    if (!hasLooked) {
        effects.push_back({.seconds = watchedSeconds, .record = nullptr, .changes = nullptr});
    } else {
        Record& record = records[last.screens];
        record.secondsAroundInput += seconds;
        std::set<std::string> changed = ChangedParts(last, look);
        if (look.screens != last.screens) {
            changed.insert(ScreensPart(look.screens));
        }
        for (const std::string& part : changed) {
            Changes& changes = record.parts[part];
            ++changes.aroundInput;
            if (const Effect effect{.seconds = watchedSeconds, .record = &record, .changes = &changes};
                effect.IsShown()) {
                effects.push_back(effect);
            }
        }
    }
    last = look;
    hasLooked = true;
}

bool Watchdog::Watch::Effect::IsShown() const {
    // The rate around input against the rate untouched, multiplied out so that no time is divided by.
    return !changes || changes->aroundInput * (record->untouchedSeconds + kUntouchedSecondsAssumed) >
                           kClearlyMoreOften * changes->untouched * record->secondsAroundInput;
}

void Watchdog::Watch::Pass(double seconds, bool watched, std::string_view complaint) {
    // Of the effects older than that, only the time of the last one still matters.
    while (!effects.empty() && effects.front().seconds < watchedSeconds - kStuckAfter) {
        if (effects.front().IsShown()) {
            secondsOfOlderEffect = effects.front().seconds;
        }
        effects.pop_front();
    }
    const auto shown = std::ranges::find_if(effects.rbegin(), effects.rend(), &Effect::IsShown);
    const double stillSince = shown != effects.rend() ? shown->seconds : secondsOfOlderEffect;
    secondsStill = std::min(watchedSeconds - stillSince, std::max(secondsStill + seconds, kStuckAfter / 2));
    if (watched && secondsStill > kStuckAfter) {
        throw PlaytestFailure(fmt::format("stuck in {}: {}", last.screens, complaint));
    }
}
