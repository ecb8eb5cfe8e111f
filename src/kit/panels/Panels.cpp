/*
 * Ties two panels to the game's start: one invokes it, the other opens on it.
 */
#include "kit/panels/Panels.hpp"

#include "kit/events/GameStartEvent.hpp"

namespace Kit {

void StartPanel::TapToStart() {
    Hide();
    GameStartEvent::Invoke();
}

void GamePlayPanel::HandleStarted() {
    GameStartEvent::Register(*this, &GamePlayPanel::Show);
}

}  // namespace Kit
