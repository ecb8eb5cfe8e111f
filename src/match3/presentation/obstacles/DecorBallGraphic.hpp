/*
 * Declares the graphic of a decor ball, whose handlers turn the ball's events into hidden slots
 * and effects.
 */
#pragma once

#include "match3/obstacles/DecorBall.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class ClipPlayer;
class Sprite;
class SpriteRenderer;

class DecorBallGraphic final : public ObstacleGraphic<DecorBall> {
public:
    /// One for each slot.
    std::array<Ref<SpriteRenderer>, DecorBall::COLOR_GROUP_COUNT> graphics;
    // By colour index.
    std::vector<Ref<Sprite>> sprites;
    // By colour index, as the sprites are. A colour without an entry still hides its slot, but has
    // no particle.
    std::vector<FxProvider::Particle> colorClearedParticleTemplates;
    FxProvider::Particle clearedParticleTemplate;
    Ref<ClipPlayer> anim;

private:
    void Apply_Internal(DecorBall& ball) override;
    void LoadColorGroups(DecorBall& ball);
    void OnColorGroupCleared(DecorBall& ball, Match3::ColorMask color);
    void OnCleared(DecorBall& ball);
};
