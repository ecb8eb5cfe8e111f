#pragma once

#include "platform/navigation/NavMesh.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace Kit {

/// Turns a way over the navigation mesh into one that reads well as a line on the ground: corners close together
/// become one, and every corner between the ends is pushed outwards and rounded off by a short curve.
class SmoothedPathCalculator : public Component {
public:
    /// How far each corner is pushed outwards.
    float cornerOffset = 0.5f;
    /// Points on each corner's curve; only the whole part counts.
    float curveResolution = 8;
    /// Corners at most this far apart become one, and each curve begins and ends this far along the corner's legs.
    float smothingDistance = 0.5f;
    /// The last way asked of the mesh.
    NavMeshPath path;

    /// The corners of the way over the mesh, kept in `path`; empty when there is none.
    std::vector<Vector3> BakePath(Vector3 startPosition, Vector3 targetPosition);
    std::vector<Vector3> SmoothPath(const std::vector<Vector3>& points) const;
    /// The smoothed way from the first point given to the second.
    std::vector<Vector3> DrawPath(Vector3 targetPosition, Vector3 startPosition);
    std::vector<Vector3> DrawPath(const std::vector<Vector3>& points) const { return SmoothPath(points); }

    // The three steps of smoothing, each giving a new list.
    std::vector<Vector3> MergeCloseCorners(const std::vector<Vector3>& points) const;
    std::vector<Vector3> PushCornersOutwards(const std::vector<Vector3>& points) const;
    std::vector<Vector3> CurveCorners(const std::vector<Vector3>& points) const;
};

}  // namespace Kit
