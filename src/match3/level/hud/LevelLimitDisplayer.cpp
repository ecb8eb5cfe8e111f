/*
 * Keeps the move counter's text equal to the runner's current limit. The runner is found on
 * creation, before HandleStarted writes the first value; later changes come by event.
 */
#include "match3/level/hud/LevelLimitDisplayer.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"

void LevelLimitDisplayer::HandleCreated() {
    match3Runner = Scenes::Find<Match3Runner>();
    match3Runner->CurrentLimitChanged.Add(*this, &LevelLimitDisplayer::UpdateLimitText);
}

Vector3 LevelLimitDisplayer::LevelLimitPosition() const {
    return limitText->Object().Parent()->Position();
}

void LevelLimitDisplayer::UpdateLimitText() {
    limitText->text = std::to_string(match3Runner->CurrentLimit());
}
