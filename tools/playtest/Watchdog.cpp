#include "playtest/Watchdog.hpp"

#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Target.hpp"

#include <fmt/format.h>

namespace {

std::string BoardState() {
    const Match3Runner* board = NewestBoard();
    return board ? fmt::format("{} {} {}", board->UsedLimit(), board->CurrentLimit(), board->IsFinishing()) : "";
}

/// Whatever input can change, and time alone hardly does.
std::string GameState() {
    std::string state = Scenes::ActiveName() + BoardState();
    for (const SceneObject* control : UsableControls()) {
        state += control->Name();
    }
    for (const auto& [key, value] : SaveStore().Entries()) {
        if (key.find("Time") == std::string::npos) {
            state += std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        }
    }
    return state;
}

}  // namespace

void Watchdog::Check(double secondsPlayed) {
    constexpr double kSecondsBetweenLooks = 2;
    const double seconds = secondsPlayed - lastCheck_;
    if (seconds < kSecondsBetweenLooks) {
        return;
    }
    lastCheck_ = secondsPlayed;
    Update(game_, GameState(), seconds, "no input has any effect");
    // Under a screen, a board is right to stand still.
    const bool isBoardBare = NewestBoard() && OpenScreens().size() == 1;
    Update(board_, BoardState(), isBoardBare ? seconds : 0, "the board takes no move and does not end");
}

void Watchdog::Update(Watch& watch, std::string_view state, double seconds, std::string_view complaint) {
    const std::size_t digest = std::hash<std::string_view>()(state);
    watch.secondsStill = std::exchange(watch.digest, digest) == digest ? watch.secondsStill + seconds : 0;
    if (watch.secondsStill > kStuckAfter) {
        hasBarked_ = true;
        throw PlaytestFailure(fmt::format("stuck in {}: {}", fmt::join(OpenScreens(), ", "), complaint));
    }
}
