/*
 * Draws the colour groups that a decor ball still waits for, one sprite to a slot. Applying it
 * fills the slots, each cleared group hides one slot with a hit effect, and clearing the ball sets
 * off the last sound and particle.
 */
#include "match3/presentation/obstacles/DecorBallGraphic.hpp"

#include "match3/engine/effects/FxManager.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/SpriteRenderer.hpp"

using Match3::ColorUtility::GetColorIndex;

void DecorBallGraphic::Apply_Internal(DecorBall& ball) {
    Listen(ball.ColorGroupCleared, &DecorBallGraphic::OnColorGroupCleared);
    Listen(ball.Cleared, &DecorBallGraphic::OnCleared);
    Listen(ball.Initialized, &DecorBallGraphic::LoadColorGroups);
    LoadColorGroups(ball);
}

void DecorBallGraphic::LoadColorGroups(DecorBall& ball) {
    const DecorBall::Slots& slots = ball.PendingColorGroups();
    for (int i = 0; i < Lists::Count(graphics); ++i) {
        // Slots hidden by earlier clears must come back when the ball is initialized again or the
        // graphic serves another.
        graphics[i]->Object().SetActive(true);
        if (Lists::HasIndex(slots, i)) {
            graphics[i]->sprite = ByCount::At(sprites, GetColorIndex(slots[i]));
        }
    }
}

void DecorBallGraphic::OnColorGroupCleared(DecorBall&, Match3::ColorMask color) {
    const int colorIndex = GetColorIndex(color);
    const Ref<Sprite> shown = ByCount::At(sprites, colorIndex);
    // A colour without a picture of its own must not take a slot that shows none.
    if (!shown) {
        return;
    }
    // The slot is found by its picture, not by its number. Hidden slots are passed over, so with
    // two slots of one colour the first clear takes the first and the second clear takes the
    // other.
    const auto slot = std::ranges::find_if(graphics, [&](const Ref<SpriteRenderer>& graphic) {
        return graphic->Object().IsActiveSelf() && graphic->sprite == shown;
    });
    if (slot == graphics.end()) {
        return;
    }
    anim->Restart();
    Fx::Play(FxManager::Provider().decorBallHit_sfx);
    (*slot)->Object().SetActive(false);
    SpawnUpright(ByCount::At(colorClearedParticleTemplates, colorIndex), (*slot)->Object());
}

void DecorBallGraphic::OnCleared(DecorBall& ball) {
    Fx::Play(FxManager::Provider().cupboardBreak_sfx);
    Fx::SpawnAt(clearedParticleTemplate, ball.Object());
}
