#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "platform/core/AnimationCurve.hpp"

#include <string>

class Camera;
class FlyingItemShadowManager;
class Sprite;
class SpriteRenderer;

/// An icon that flies in an arc from the board to whatever counts it.
class FlyingLevelTarget : public PooledComponent {
public:
    float duration = 0;
    /// Times the start's signed x: icons from the left arrive sooner. The sum must stay above 0 across the board.
    float durationIncreasePerUnitDistanceFromGridCenter = 0;
    AnimationCurve moveCurve;
    AnimationCurve scaleCurve;
    Ref<SpriteRenderer> icon;
    /// How far above the start the path bends; below it, where that would be out of view.
    float takeoffHeigh = 0;
    /// How far to the right of the start the path bends.
    float backoff = 0;
    /// Optional: the camera whose view bounds the take-off, in place of the main one.
    Ref<Zyr::ScriptableValue::ScriptableCamera> scriptableCamera;

    /// Called on the template. The sprite is fitted into one unit.
    FlyingLevelTarget& Create(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onFinished);
    virtual void Fly(Vector3 start, Vector3 target, Action onFinished);
    Camera& UsableCamera() const;

    void HandleCreated() override;

private:
    Routine Flight(Vector3 start, Vector3 target, Action onFinished);

    Ref<FlyingItemShadowManager> shadowManager;
    float maxHeight = 0;
};

/// The owl, which spreads its wings and flies to its counter by itself.
class FlyingLevelTarget_Owl final : public FlyingLevelTarget {
public:
    std::string IdleToFly;
    std::string flyAnim;

    void Fly(Vector3 start, Vector3 target, Action onFinished) override;
};

/// The largest size within a square of that side that has the sprite's shape.
Vector2 FitIntoSquare(const Sprite& sprite, float side);
