#pragma once

#include "platform/scene/Component.hpp"

/// A point of a chain of Bezier curves.
struct BezierClass {
    /// The back handle, the point itself, the forward handle.
    std::array<Vector3, 3> points{};

    BezierClass() = default;
    BezierClass(Vector3 point, Vector3 backHandler, Vector3 forwardHandler)
        : points{backHandler, point, forwardHandler} {}
};

/// Smooth paths through points, and places within a rectangle that covers the screen.
class GeometricFormula : public Component {
public:
    /// A handle's length, as a share of the distance to the neighbouring point.
    float handlerPerc = 0.3f;

    static Vector3 BezierFromula(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 BezierFromula(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    /// Needs at least two points. The outer handles of the two ends stay zero.
    std::vector<BezierClass> BezierList_MakeHandler(const std::vector<Vector3>& points) const;

    // Both give an anchored position, measured from the rectangle's centre.
    static Vector3 WorldToScreen(Vector3 position, const UiRect& rect);
    static Vector3 ScreenToViewPort_anchorPosition(const UiRect& fullScreenRect, Vector3 screenPos);
};
