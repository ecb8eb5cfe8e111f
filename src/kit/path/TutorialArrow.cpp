/*
 * Smooths a way through the path calculator and hands the points to the line renderer, replacing
 * the line before.
 */
#include "kit/path/TutorialArrow.hpp"

#include "kit/path/SmoothedPathCalculator.hpp"
#include "platform/render/LineRenderer.hpp"

namespace Kit {

void TutorialArrow::DrawArrow(Vector3 startPosition, Vector3 targetPosition) {
    // The goal goes first, so it becomes the line's first point.
    Show(pathCalculator->DrawPath(targetPosition, startPosition));
}

void TutorialArrow::DrawArrow(const std::vector<Vector3>& points) {
    Show(pathCalculator->DrawPath(points));
}

void TutorialArrow::Show(std::vector<Vector3> points) {
    lineRenderer->positions = std::move(points);
}

}  // namespace Kit
