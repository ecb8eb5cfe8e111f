/*
 * Shows a cupboard's doors and cups and plays the effects of opening it, breaking cups and
 * clearing it. The handlers for opening and for cup changes refresh the visible parts through
 * InitializeGraphics, which Apply_Internal also uses for the starting look.
 */
#include "match3/presentation/obstacles/CupboardGraphic.hpp"

#include "match3/engine/effects/FxManager.hpp"
#include "platform/animation/ClipPlayer.hpp"

void CupboardGraphic::Apply_Internal(Cupboard& cupboard) {
    Listen(cupboard.Opened, &CupboardGraphic::OnOpened);
    Listen(cupboard.CupCountChanged, &CupboardGraphic::OnCupCountChanged);
    Listen(cupboard.Cleared, &CupboardGraphic::OnCleared);
    InitializeGraphics(cupboard);
}

void CupboardGraphic::InitializeGraphics(const Cupboard& cupboard) {
    ByCount::ShowUpTo(doors, cupboard.IsOpen() ? 0 : Lists::Count(doors));
    ByCount::ShowUpTo(cups, cupboard.CurrentCupCount());
}

void CupboardGraphic::OnOpened(Cupboard& cupboard) {
    anim->Play();
    InitializeGraphics(cupboard);
    Fx::Play(FxManager::Provider().cupboardOpen_sfx);
    SpawnUpright(FxManager::Provider().cupboardOpenParticleTemplate, cupboard.Object());
}

void CupboardGraphic::OnCupCountChanged(Cupboard& cupboard) {
    InitializeGraphics(cupboard);
    // A full count means that no cup was broken, so the cups are shown without effects.
    if (cupboard.CurrentCupCount() == Cupboard::CUP_COUNT) {
        return;
    }
    anim->Play();
    Fx::Play(FxManager::Provider().teapotBreak_sfx);
    // The new count is the index of the cup just lost: from 3 to 2, it is the one at index 2.
    if (const Ref<SceneObject> cup = ByCount::At(cups, cupboard.CurrentCupCount())) {
        SpawnUpright(FxManager::Provider().cupboardCupExplodeParticleTemplate, *cup);
    }
}

void CupboardGraphic::OnCleared(Cupboard& cupboard) {
    Fx::Play(FxManager::Provider().cupboardBreak_sfx);
    SpawnUpright(FxManager::Provider().cupboardClearedParticleTemplate, cupboard.Object());
}
