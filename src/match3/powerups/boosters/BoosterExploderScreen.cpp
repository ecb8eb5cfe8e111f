/*
 * Finds the board cell under a tap by casting a ray from the camera, and hands it, or null for a
 * miss, to the booster that opened the screen.
 */
#include "match3/powerups/boosters/BoosterExploderScreen.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/PointerEventTrigger.hpp"

void BoosterExploderScreen::HandleCreated() {
    BoosterPromptScreen::HandleCreated();
    runner = Scenes::Find<Match3Runner>();
    eventTrigger->On(PointerEventType::Click).Add(*this, &BoosterExploderScreen::OnTapped);
}

void BoosterExploderScreen::Show(const BoosterBase& booster, Answer answer) {
    onFinished = std::move(answer);
    Open(booster);
}

void BoosterExploderScreen::OnTapped(const PointerEvent& tap) {
    Match3::GridCell* cell = CellAt(tap.position);
    // While the allowed clicks are set, a tap beside the board is refused too, so the booster
    // cannot be called off and the screen stays open.
    const bool isRefusedByTutorial = runner->IsAllowedClicksSet() && !(cell && runner->IsCellAllowedClickOrSwap(*cell));
    if (onFinished && !isRefusedByTutorial) {
        Close();
        std::exchange(onFinished, {})(cell);
    }
}

Match3::GridCell* BoosterExploderScreen::CellAt(Vector2 screenPoint) const {
    const Camera& view = camera ? *camera : *Camera::Main();
    const std::optional<RaycastHit> hit = Physics::Raycast(view.ScreenPointToRay(screenPoint), rayDistance, layerMask);
    if (!hit) {
        return nullptr;
    }
    // A collider attached to a body is looked up through the body's object, otherwise through its
    // own.
    const PhysicsBody* body = hit->collider->AttachedBody();
    return (body ? body->Object() : hit->collider->Object()).Find<Match3::GridCell>();
}
