/*
 * Adds particles, sounds and animations to the graphics that swap one sprite by count. The base
 * calls the update when the graphic is applied and at each change of count, and the explosion
 * handler at each hit.
 */
#include "match3/presentation/obstacles/StagedGraphics.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Log.hpp"
#include "platform/particles/ParticleSystem.hpp"

void ClayGraphic::UpdateGraphics(int count) {
    for (int i = 0; i < Lists::Count(particles); ++i) {
        // The list starts at a count of 1, so a count of 3 plays index 2, and a count of 0 stops
        // them all.
        if (particles[i] && i == count - 1) {
            particles[i]->Play();
        } else if (particles[i]) {
            particles[i]->Stop();
        }
    }
    // Also reached when the graphic is applied, so a sound listed for the starting count plays
    // then.
    Fx::Play(ByCount::At(SFXs, count));
    StagedGraphic::UpdateGraphics(count);
}

void ClayGraphic::OnExploded(Clay& clay) {
    if (Lists::HasIndex(explodeParticleTemplates, clay.CurrentCount())) {
        anim->Play();
        SpawnUpright(explodeParticleTemplates[clay.CurrentCount()], clay.Object());
    }
}

void IceSculptureGraphic::OnExploded(IceSculpture& sculpture) {
    // Without an entry for the count, neither the animation nor the particle runs.
    if (Lists::HasIndex(explodeParticleTemplates, sculpture.CurrentCount())) {
        anim->Restart();
        SpawnUpright(explodeParticleTemplates[sculpture.CurrentCount()], *effectPoint);
    }
}

void SafeGraphic::UpdateGraphics(int count) {
    StagedGraphic::UpdateGraphics(count);
    if (Lists::HasIndex(sfxs, count)) {
        Log::Info("===> safe: {}", count);
        Fx::Play(sfxs[count]);
    }
}

void SafeGraphic::OnExploded(Safe& safe) {
    SpawnUpright(ByCount::At(explodeParticleTemplates, safe.CurrentCount()), *explodeParticlePosition);
    // The hit that leaves 0 has its particle but no animation.
    if (safe.CurrentCount() > 0 && explodeAnimation) {
        explodeAnimation->Restart();
    }
}
