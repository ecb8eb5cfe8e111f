#include "kit/path/SmoothedPathCalculator.hpp"

#include <cmath>

namespace Kit {

namespace {

/// A point of the curve from `from` to `to` that bends towards `control`.
Vector3 QuadraticBezier(Vector3 from, Vector3 control, Vector3 to, float t) {
    const float rest = 1 - t;
    return from * (rest * rest) + control * (2 * rest * t) + to * (t * t);
}

}  // namespace

std::vector<Vector3> SmoothedPathCalculator::BakePath(Vector3 startPosition, Vector3 targetPosition) {
    path = NavMesh::CalculatePath(startPosition, targetPosition);
    return path.corners;
}

std::vector<Vector3> SmoothedPathCalculator::SmoothPath(const std::vector<Vector3>& points) const {
    return CurveCorners(PushCornersOutwards(MergeCloseCorners(points)));
}

std::vector<Vector3> SmoothedPathCalculator::DrawPath(Vector3 targetPosition, Vector3 startPosition) {
    return SmoothPath(BakePath(targetPosition, startPosition));
}

std::vector<Vector3> SmoothedPathCalculator::MergeCloseCorners(const std::vector<Vector3>& points) const {
    std::vector<Vector3> merged;
    merged.reserve(points.size());
    std::size_t i = 0;
    while (i < points.size()) {
        // Two close points become one; a third close one starts a new pair.
        if (i + 1 < points.size() && glm::distance(points[i], points[i + 1]) <= smothingDistance) {
            merged.push_back((points[i] + points[i + 1]) * 0.5f);
            i += 2;
        } else {
            merged.push_back(points[i]);
            ++i;
        }
    }
    return merged;
}

std::vector<Vector3> SmoothedPathCalculator::PushCornersOutwards(const std::vector<Vector3>& points) const {
    std::vector<Vector3> pushed = points;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector3 fromBefore = Math::Normalized(points[i] - points[i - 1]);
        const Vector3 fromAfter = Math::Normalized(points[i] - points[i + 1]);
        // Half-way between the two legs' ends points away from the inside of the corner; along a straight line the
        // two cancel and the point stays.
        const Vector3 outwards = Math::Normalized((fromBefore + fromAfter) * 0.5f);
        pushed[i] = points[i] + outwards * cornerOffset;
    }
    return pushed;
}

std::vector<Vector3> SmoothedPathCalculator::CurveCorners(const std::vector<Vector3>& points) const {
    const int resolution = curveResolution > 0 ? static_cast<int>(std::floor(curveResolution)) : 0;
    std::vector<Vector3> curved;
    curved.reserve(points.size() * static_cast<std::size_t>(resolution + 1));
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0 || i + 1 == points.size()) {
            curved.push_back(points[i]);
            continue;
        }
        const Vector3 corner = points[i];
        const Vector3 from = corner + Math::Normalized(points[i - 1] - corner) * smothingDistance;
        const Vector3 to = corner + Math::Normalized(points[i + 1] - corner) * smothingDistance;
        // The curve's end is left out: the next leg carries on from there.
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            curved.push_back(QuadraticBezier(from, corner, to, t));
        }
    }
    return curved;
}

}  // namespace Kit
