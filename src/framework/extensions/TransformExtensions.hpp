#pragma once

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/UiRect.hpp"

namespace DrelkAssets::Extensions {

/// A rectangle's anchors along one axis, as a pair (minimum, maximum).
namespace RectTransformExtensions {

inline Vector2 GetHorizontalAnchor(const UiRect& rect) {
    return {rect.AnchorMin().x, rect.AnchorMax().x};
}

inline Vector2 GetVerticalAnchor(const UiRect& rect) {
    return {rect.AnchorMin().y, rect.AnchorMax().y};
}

inline void SetHorizontalAnchor(UiRect& rect, Vector2 value) {
    rect.SetAnchors({value.x, rect.AnchorMin().y}, {value.y, rect.AnchorMax().y});
}

inline void SetVerticalAnchor(UiRect& rect, Vector2 value) {
    rect.SetAnchors({rect.AnchorMin().x, value.x}, {rect.AnchorMax().x, value.y});
}

}  // namespace RectTransformExtensions

namespace TransformExtensions {

/// Sets the world scale. An axis that a parent has scaled to nothing keeps a local scale of 1.
inline void SetScale(SceneObject& transform, Vector3 scale) {
    transform.SetLocalScale(1);
    const Vector3 inherited = transform.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = inherited[axis] == 0 ? 1 : scale[axis] / inherited[axis];
    }
    transform.SetLocalScale(scale);
}

}  // namespace TransformExtensions

}  // namespace DrelkAssets::Extensions
