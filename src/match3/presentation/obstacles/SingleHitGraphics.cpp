/*
 * Switches amber between its two pictures with a particle for the change, and gives the teapot its
 * breaking sound and particle.
 */
#include "match3/presentation/obstacles/SingleHitGraphics.hpp"

#include "match3/engine/effects/FxManager.hpp"

void AmberGraphic::Apply_Internal(Amber& amber) {
    Listen(amber.StateChanged, &AmberGraphic::OnStateChanged);
    Listen(amber.Cleared, &AmberGraphic::Explode);
    UpdateGraphics(amber.CurrentState());
}

void AmberGraphic::UpdateGraphics(Amber::State state) {
    amberGraphic->SetActive(state == Amber::State::Amber);
    butterflyGraphic->SetActive(state == Amber::State::Butterfly);
}

void AmberGraphic::OnStateChanged(Amber& amber) {
    UpdateGraphics(amber.CurrentState());
    // Only the change to the butterfly sets off the particle here. Clearing the amber sets it off
    // through its own listener.
    if (amber.CurrentState() == Amber::State::Butterfly) {
        Explode(amber);
    }
}

void TeapotGraphic::OnExploded(Teapot& teapot) {
    Fx::Play(FxManager::Provider().teapotBreak_sfx);
    Fx::SpawnAt(explodeParticleTemplate, teapot.Object());
}
