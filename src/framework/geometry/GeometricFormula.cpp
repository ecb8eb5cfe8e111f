/*
 * Computes curve points, smooth handles for a chain of points, and positions measured from a
 * rectangle's centre. The curve functions hand their work to `MathUtilities`, and the two screen
 * functions shift a 0 to 1 share by a half before scaling it.
 */
#include "framework/geometry/GeometricFormula.hpp"

#include "framework/utilities/MathUtilities.hpp"
#include "platform/core/Failures.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/UiRect.hpp"

using namespace DrelkAssets::Utilities;

Vector3 GeometricFormula::BezierFromula(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return MathUtilities::BezierLerp(p0, p1, p2, t);
}

Vector3 GeometricFormula::BezierFromula(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return MathUtilities::BezierLerp(p0, p1, p2, p3, t);
}

std::vector<BezierClass> GeometricFormula::BezierList_MakeHandler(const std::vector<Vector3>& points) const {
    // A single point has no neighbour, so `points[1]` below would be out of range. An empty list
    // skips the loop and gives an empty chain.
    if (points.size() == 1) {
        Fail("A chain of curves needs at least two points");
    }
    std::vector<BezierClass> chain;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == points.size();
        const Vector3 point = points[i];
        // An end has one neighbour, and runs straight through.
        const Vector3 arriving = isFirst ? points[1] - point : point - points[i - 1];
        const Vector3 leaving = isLast ? arriving : points[i + 1] - point;
        // The tangent is the mean of the two directions, so a long side does not outweigh a short
        // one. For (0, 0), (10, 0), (10, 10) it is about (0.71, 0.71) at the middle point, and
        // with a share of 0.3 the handles lie near (7.9, -2.1) and (12.1, 2.1).
        const Vector3 tangent = Math::Normalized((Math::Normalized(leaving) + Math::Normalized(arriving)) / 2.0f);
        chain.emplace_back(point, isFirst ? Vector3(0) : point - tangent * glm::length(arriving) * handlerPerc,
                           isLast ? Vector3(0) : point + tangent * glm::length(leaving) * handlerPerc);
    }
    return chain;
}

Vector3 GeometricFormula::WorldToScreen(Vector3 position, const UiRect& rect) {
    const Ref<Camera> camera = Camera::Main();
    // A viewport point of (0.75, 0.5) with a size delta of (1000, 600) gives (250, 0).
    return {(Vector2(camera->WorldToViewportPoint(position)) - 0.5f) * rect.SizeDelta(), 0};
}

Vector3 GeometricFormula::ScreenToViewPort_anchorPosition(const UiRect& fullScreenRect, Vector3 screenPos) {
    return {(Vector2(screenPos) / Screen::Size() - 0.5f) * fullScreenRect.Size(), screenPos.z};
}
