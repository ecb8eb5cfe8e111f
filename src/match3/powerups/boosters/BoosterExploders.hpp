#pragma once

#include "match3/powerups/boosters/BoosterExploder.hpp"
#include "platform/core/AnimationCurve.hpp"

class Animator;
class ClipPlayer;
class FlyingItemShadowManager;
class ParticleSystem;

/// The hammer: one hit on one cell. Its animator has the triggers "Move" and "Hit".
class BoosterCellExploder final : public BoosterExploder<BoosterCellExploder> {
public:
    static constexpr std::string_view kTypeName = "BoosterCellExploder";

    Ref<SceneObject> graphics;
    Ref<Animator> anim;
    /// Where the hammer stops, from the cell.
    Vector3 cellStopOffset;
    /// Where it comes from and goes back to.
    Ref<SceneObject> hammerStartTransform;
    // The share of the way there, and of the way back, over seconds.
    AnimationCurve prepareCurve;
    AnimationCurve returnCurve;
    Ref<ParticleSystem> ps;
    Ref<FlyingItemShadowManager> shadowManager;

    // The clip of "Hit" calls these, in this order.
    void OnGraphicsAnimationHit() { graphicsAnimationHit = true; }
    void OnGraphicsAnimationFinished() { graphicsAnimationFinished = true; }

private:
    Routine Explode(Ref<Match3::GridCell> cell) override;
    Routine Strike(Ref<Match3::GridCell> cell);
    RoutineHandle Carry(Vector3 from, Vector3 to, const AnimationCurve& curve, Action finish);
    void SetShown(bool isShown);

    RoutineHandle return_;
    bool graphicsAnimationHit = false;
    bool graphicsAnimationFinished = false;
};

/// The anvil: falls through a column.
class BoosterColumnExploder final : public BoosterExploder<BoosterColumnExploder> {
public:
    static constexpr std::string_view kTypeName = "BoosterColumnExploder";

    Ref<SceneObject> graphics;
    /// World units a second, over the seconds since it was let go.
    AnimationCurve speedCurve;
    Ref<ClipPlayer> anim;
    /// How many cells below the middle of the column it comes to rest.
    float finalPositionY = 10;

    void Deactive() { graphics->SetActive(false); }

    void HandleCreated() override;

private:
    Routine Explode(Ref<Match3::GridCell> cell) override;
    Routine FallTo(Vector3 position);

    RoutineHandle delayedDeactive_;
    float fallTime_ = 0;
};

/// The gun: shoots along a row, from the left.
class BoosterRowExploder final : public BoosterExploder<BoosterRowExploder> {
public:
    static constexpr std::string_view kTypeName = "BoosterRowExploder";

    /// Plays its clip whenever it is switched on.
    Ref<SceneObject> revolver;
    Ref<SceneObject> projectile;
    /// World units a second.
    float speed = 0;

    /// The revolver's clip calls this when it is ready to fire.
    void OnGraphicsAnimationFinished() { graphicsAnimationFinished = true; }

    void HandleCreated() override;

private:
    Routine Explode(Ref<Match3::GridCell> cell) override;
    Routine FlyTo(Vector3 position);
    Routine Exit(Vector3 position);
    void Hide();

    RoutineHandle exit_;
    bool graphicsAnimationFinished = false;
};
