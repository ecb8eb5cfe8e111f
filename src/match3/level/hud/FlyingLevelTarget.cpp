/*
 * Flies an icon along a bent path to its counter and reports the landing. Create takes a flyer
 * from the pool, dresses it and calls the virtual Fly, which starts the Flight routine. Flight
 * moves and scales the object, calls back, drops the shadow and deactivates the object.
 */
#include "match3/level/hud/FlyingLevelTarget.hpp"

#include "framework/routines/OverTime.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace DrelkAssets::Utilities;

// The longer side fills the square: with a side of 1, a 200 by 100 sprite gives 1 by 0.5, and a 50
// by 100 one gives 0.5 by 1. The pixel height must not be 0.
Vector2 FitIntoSquare(const Sprite& sprite, float side) {
    const float aspect = sprite.PixelSize().x / sprite.PixelSize().y;
    return aspect > 1 ? Vector2(side, side / aspect) : Vector2(side * aspect, side);
}

void FlyingLevelTarget::HandleCreated() {
    constexpr float kHeadroom = 1.1f;
    shadowManager = Object().Find<FlyingItemShadowManager>();
    // Read once, at creation, so a later change of the camera's size does not reach it.
    maxHeight = UsableCamera().orthographicSize * kHeadroom;
}

Camera& FlyingLevelTarget::UsableCamera() const {
    // A camera holder that is set but still empty also falls back to the main camera.
    return scriptableCamera && scriptableCamera->value ? *scriptableCamera->value : *Ref<Camera>(Camera::Main());
}

FlyingLevelTarget& FlyingLevelTarget::Create(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onFinished) {
    auto& flyer = Get<FlyingLevelTarget>();
    flyer.icon->sprite = sprite;
    flyer.icon->size = FitIntoSquare(*sprite, 1);
    // Comes after the sprite is set, because the flight hands that sprite to the shadow.
    flyer.Fly(start, target, std::move(onFinished));
    return flyer;
}

void FlyingLevelTarget::Fly(Vector3 start, Vector3 target, Action onFinished) {
    StartRoutine(Flight(start, target, std::move(onFinished)));
}

Routine FlyingLevelTarget::Flight(Vector3 start, Vector3 target, Action onFinished) {
    // With a maxHeight of 5.5 and a take-off of 2, a start at y 4 would reach 6, so the path bends
    // down to 2 instead.
    const float rise = start.y + takeoffHeigh >= maxHeight ? -takeoffHeigh : takeoffHeigh;
    const Vector3 bend = start + Vector3(backoff, rise, 0);
    if (shadowManager) {
        shadowManager->Activate(icon->sprite);
    }
    co_await OverTime(duration + start.x * durationIncreasePerUnitDistanceFromGridCenter, [&](float t) {
        Object().SetPosition(MathUtilities::BezierLerp(start, bend, target, moveCurve.Evaluate(t)));
        Object().SetLocalScale(scaleCurve.Evaluate(t));
    });
    if (onFinished) {
        onFinished();
    }
    if (shadowManager) {
        shadowManager->Activate(false);
    }
    Object().SetActive(false);
}

void FlyingLevelTarget_Owl::Fly(Vector3 start, Vector3 target, Action onFinished) {
    FlyingLevelTarget::Fly(start, target, std::move(onFinished));
    const Ref<CutoutCharacter> owl = Object().FindInChildren<CutoutCharacter>();
    // The first clip does not loop, so that the looping one queued behind it gets its turn.
    owl->SetAnimation(0, IdleToFly, /*loop=*/false);
    owl->AddAnimation(0, flyAnim, /*loop=*/true);
}
