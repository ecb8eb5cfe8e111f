/*
 * Plays the effects of the bomb and the rocket. A rocket's Applying event leads to Fly, which
 * raises Flying, so that the three-part manager swaps the whole for the halves, and then starts
 * the routine that moves them. Enabling puts the halves back at their origin and disabling hides
 * the trails, which readies the graphic for reuse.
 */
#include "match3/presentation/powerups/PowerupGraphics.hpp"

#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

void AreaClearerGraphic::Apply_Internal(AreaClearer&) {
    ps->Play();
}

void AreaClearerGraphic::Unapply_Internal(AreaClearer&) {
    ps->Stop();
}

void LineClearerGraphic::HandleEnabled() {
    firstPart->SetLocalPosition({});
    secondPart->SetLocalPosition({});
}

void LineClearerGraphic::HandleDisabled() {
    GridContentGraphic::HandleDisabled();
    HideTrails();
}

void LineClearerGraphic::Apply_Internal(LineClearer& clearer) {
    // One unit per interval: an interval of 0.05 s gives 20 units a second.
    clearer.Applying.Add(*this, [this](LineClearer& fired) { Fly(1 / fired.Interval()); });
}

void LineClearerGraphic::Unapply_Internal(LineClearer& clearer) {
    clearer.Applying.RemoveAll(*this);
}

void LineClearerGraphic::Fly(float linearSpeed) {
    Flying.Raise(*this);
    StartRoutine(FlyApart(linearSpeed));
}

Routine LineClearerGraphic::FlyApart(float linearSpeed) {
    for (const Ref<ParticleSystem>& trail : trails) {
        trail->Object().SetActive(true);
    }
    for (;;) {
        for (SceneObject* part : {&*firstPart, &*secondPart}) {
            // Each half follows its own up axis in world space, so a turned rocket needs no case
            // of its own.
            part->SetPosition(part->Position() + part->Up() * linearSpeed * Time::Delta());
        }
        co_await NextFrame();
    }
}

void LineClearerGraphic::HideTrails() {
    for (const Ref<ParticleSystem>& trail : trails) {
        trail->Object().SetActive(false);
        // Drops the particles still alive, which could otherwise show up when the trail is next
        // activated.
        trail->Clear();
    }
}

void LineClearerGraphic_ThreePartManager::HandleCreated() {
    Object().Get<LineClearerGraphic>().Flying.Add(*this, &LineClearerGraphic_ThreePartManager::SetSplit, true);
}

void LineClearerGraphic_ThreePartManager::SetSplit(bool isSplit) {
    defaultPart->SetActive(!isSplit);
    firstPart->SetActive(isSplit);
    secondPart->SetActive(isSplit);
}

void LineClearerGraphicManager::HandleCreated() {
    GridContentGraphicManager::HandleCreated();
    gridContent->BiDirectionSet.Add(*this, &LineClearerGraphicManager::SetGraphics);
}

LineClearerGraphic& LineClearerGraphicManager::GetCurrentGraphics() {
    return gridContentGraphicProvider->GetLineClearerGraphic(gridContent->BiDirection());
}
