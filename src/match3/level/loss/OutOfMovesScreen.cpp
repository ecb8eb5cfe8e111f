/*
 * Shows itself when the runner raises Losing, and once hidden shows the AddMovesScreen that it
 * looked up at creation.
 */
#include "match3/level/loss/OutOfMovesScreen.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/loss/AddMovesScreen.hpp"
#include "platform/scene/Scenes.hpp"

void OutOfMovesScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    UiScreen().onHide.Add(*this, &OutOfMovesScreen::OnHide);
    const Ref<Match3Runner> runner = Scenes::Find<Match3Runner>();
    // The runner must already be in the scene, as it is used at once.
    runner->Losing.Add(*this, &OutOfMovesScreen::LosingEventHandler);
    addMovesScreen = Scenes::Find<AddMovesScreen>();
}

void OutOfMovesScreen::OnHide() {
    addMovesScreen->UiScreen().Show();
}
