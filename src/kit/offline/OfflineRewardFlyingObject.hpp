#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/render/Sprite.hpp"

class Image;

namespace Kit {

/// A reward's icon that flies between two points of its parent, given as shares of the parent's rectangle, growing
/// and fading by its curves, and then goes back to its pool. Call `Create` on the template.
class OfflineRewardFlyingObject : public PooledComponent {
public:
    Ref<Image> icon;
    float duration = 0;
    /// From the flight's progress to the share of the way covered.
    AnimationCurve flyCurve;
    AnimationCurve scaleCurve;
    AnimationCurve alphaCurve;
    /// Called on arrival, if set.
    Action onTargetReached;

    /// An instance from the template's pool, on its way as the last child of `parent`.
    OfflineRewardFlyingObject& Create(SceneObject& parent, Ref<Sprite> iconSprite, Vector2 start, Vector2 target,
                                      Action onReached = {});

private:
    Routine Fly(Vector2 start, Vector2 target);
};

}  // namespace Kit
