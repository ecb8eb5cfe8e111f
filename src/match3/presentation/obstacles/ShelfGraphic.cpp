/*
 * Shows a shelf's balloon until the shelf is cleared, and shakes the border and the balloon when
 * the shelf reports an explosion.
 */
#include "match3/presentation/obstacles/ShelfGraphic.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Random.hpp"

void ShelfGraphic::Apply_Internal(Shelf& shelf) {
    Listen(shelf.IdSet, &ShelfGraphic::OnIdSet);
    Listen(shelf.AnyExploded, &ShelfGraphic::OnAnyExploded);
    Listen(shelf.Cleared, &ShelfGraphic::OnCleared);
    Listen(shelf.GroupCleared, &ShelfGraphic::OnGroupCleared);
    UpdateGraphics(shelf);
}

void ShelfGraphic::OnCleared(Shelf& shelf) {
    SpawnUpright(clearedParticleTemplate, Object());
    UpdateGraphics(shelf);
}

void ShelfGraphic::OnAnyExploded() {
    // The random wait keeps the balloons of a group from trembling as one.
    constexpr float kLongestDelay = 0.12f;
    if (!borderAnim->IsPlaying()) {
        borderAnim->Play();
    }
    // The waiting routine counts as well as the playing clip, so a run of explosions starts one
    // tremble, not several.
    if (!baloonAnim->IsPlaying() && !scheduledBaloon_.IsRunning()) {
        scheduledBaloon_ = RunAfter(Random::Cosmetic().Range(0.0f, kLongestDelay), [this] { PlayBaloon(); });
    }
}

void ShelfGraphic::PlayBaloon() {
    // The balloon may have been cleared during the wait.
    if (balloon->IsActiveSelf()) {
        baloonAnim->Play();
    }
}
