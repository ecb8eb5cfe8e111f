#pragma once

#include "match3/obstacles/ZapBomb.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class AnimationEventListener;
class Animator;
class Renderer;
class SpriteRenderer;

/// One slot of a zap bomb: a sliced sprite whose height is the battery's charge.
class ZapBombBatteryGraphic final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float startHeight = 0;
    float targetHeight = 0;
    float duration = 0;
    AnimationCurve curve;

    bool IsAtStartHeight() const { return isAtStartHeight_; }
    float Height() const;
    void SetHeight(float height);
    /// Does nothing while it is on its way.
    void GoToTargetHeight();

    void HandleEnabled() override;

private:
    bool isAtStartHeight_ = true;
    RoutineHandle heightRoutine_;
};

/// Each cleared slot drains a battery and winds the timer on. When that is full, the bomb shakes and goes off.
class ZapBombGraphic final : public ObstacleGraphic<ZapBomb> {
public:
    using ColorGroupGraphic = std::array<Ref<ZapBombBatteryGraphic>, ZapBomb::COUNT_PER_COLOR_GROUP>;

    /// By colour index.
    std::array<ColorGroupGraphic, ZapBomb::COLOR_GROUP_COUNT> colorGroupGraphics;
    /// Its material takes "_RadialClip".
    Ref<Renderer> timerFillRenderer;
    Ref<SceneObject> timerHand;
    Vector3 timerHandStartEuler;
    Vector3 timerHandFinishEuler;
    float timerHandDuration = 0;
    AnimationCurve timerHandCurve;
    Ref<SceneObject> timer;
    AnimationCurve timerScaleCurve;
    Ref<Animator> applyAnimator;
    std::string applyParameter;
    /// Its default event ends the apply animation.
    Ref<AnimationEventListener> applyAnimationEventListener;
    FxProvider::Particle applyParticleTemplate;

    float TimerProgress() const { return timerProgress_; }
    void AnimateTimer(float targetProgress);
    /// For the bomb to wait for before its blast. It gives up when the graphic goes.
    Routine AnimateApply();

    void HandleEnabled() override;

private:
    void Apply_Internal(ZapBomb& bomb) override;
    void Unapply_Internal(ZapBomb& bomb) override;
    void ColorGroupClearedEventHandler(ZapBomb& bomb, Match3::ColorMask color);
    void SetTimerProgress(float progress);

    RoutineHandle timerRoutine_;
    float timerProgress_ = 0;
    Ref<ZapBomb> zapBomb;
};
